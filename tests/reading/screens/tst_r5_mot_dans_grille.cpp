/*
 * Tests the grid of letters as a bare GridModel and as a screen of clickable cells. The word lies
 * in neighbouring cells of one row and filler letters take the other cells. Cells are numbered row
 * by row, so dividing by the grid size gives the row. On the screen a child marks cells, the
 * button appears once as many are marked as the word has letters, and pressing it gives the
 * verdict.
 */
#include "clicklabel.h"
#include "designcontrols.h"
#include "desktopsetup.h"
#include "picturebox.h"
#include "r5_mot_dans_grille.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "screenfixture.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

namespace {

// Reads a mark from the background, where white means unmarked.
bool marked(const QWidget *cell) {
    return DesignControls::background(cell) != QColor(Qt::white);
}

} // namespace

class TestR5 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }
    // Frees the shared random source again, so a seed fixed here does not decide the draws of the
    // next test.
    void cleanup() { Services::random().setFixedSeed(std::nullopt); }

    // Option m shows the model beside the grid, which then has ten rows and columns instead of
    // twelve.
    void theGridIsLaidOutRowByRow_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("size");
        QTest::addRow("twelve by twelve") << "r5   chat bu lo" << 12;
        QTest::addRow("ten by ten with the model") << "r5   {ch}at bu lo |  | m" << 10;
    }
    void theGridIsLaidOutRowByRow() {
        QFETCH(QString, line);
        QFETCH(int, size);
        const auto screen = fixture_->open<R5_Mot_dans_grille>(line);
        QCOMPARE(screen->Lettre.size(), size * size);
        QCOMPARE(TwipsStage::twipsOf(screen->Lettre.first()), QRect(3480, 1200, 675, 675));
        // Cell size + 1 is the second cell of the second row, one step right and one down; in the
        // grid of twelve it is cell 13.
        QCOMPARE(TwipsStage::twipsOf(screen->Lettre.at(size + 1)).topLeft(),
                 QPoint(3480 + 675, 1200 + 675));
        // For twelve cells the last one starts at 3480 + 11 * 675 = 10905 and 1200 + 11 * 675 =
        // 8625.
        QCOMPARE(TwipsStage::twipsOf(screen->Lettre.last()).topLeft(),
                 QPoint(3480 + (size - 1) * 675, 1200 + (size - 1) * 675));
        QCOMPARE(screen->Illustration->property("cadre").toRect(), QRect(500, 1320, 2505, 2505));
        QCOMPARE(screen->Illustration->property("Tag").toString(), QStringLiteral("chat"));
        QCOMPARE(TwipsStage::twipsOf(screen->Btn_Ok).topLeft(), QPoint(1085, 5580));
        QCOMPARE(screen->writtenModel->isVisible(), size == 10);
        if (size == 10) {
            QCOMPARE(screen->writtenModel->word(), QStringLiteral("chat"));
            QCOMPARE(screen->writtenModel->colourAt(0), QColor(Qt::red));
        }
    }

    // Checked over sixty seeds, since the row, the column and the fillers depend on chance. The
    // last filler is "zz", so a z in any cell would give it away.
    void theWordIsHiddenInOneRowAndTheLastFillerIsNeverUsed() {
        for (unsigned seed = 0; seed < 60; ++seed) {
            Services::random().setFixedSeed(seed);
            const GridModel grid(
                12, QStringLiteral("papillon"),
                {QStringLiteral("bu"), QStringLiteral("{l}o"), QStringLiteral("zz")},
                Services::random());
            const QList<int> hidden = grid.hiddenCells();
            QCOMPARE(hidden.size(), 8);
            for (int k = 0; k < hidden.size(); ++k) {
                QCOMPARE(hidden.at(k), hidden.first() + k);
                QCOMPARE(grid.letter(hidden.at(k)), QStringLiteral("papillon").at(k));
            }
            // Consecutive numbers alone could run over the end of a row: eight letters from cell 5
            // would end in cell 12, on the next row. Equal quotients rule this out.
            QCOMPARE(hidden.first() / 12, hidden.last() / 12);
            for (int cell = 0; cell < grid.cells(); ++cell) {
                // Outside the word only the letters of the first two fillers may stand, without
                // the braces of "{l}o".
                QVERIFY(grid.isHidden(cell) || QStringLiteral("bulo").contains(grid.letter(cell)));
            }
        }
    }

    void onlyTheHiddenCellsCount() {
        Services::random().setFixedSeed(7);
        // The word stands everywhere in the filler letters, but is hidden once.
        const auto screen = fixture_->open<R5_Mot_dans_grille>(QStringLiteral("r5   chat chat x"));
        const QList<int> hidden = screen->model().hiddenCells();
        // Takes a row that does not hold the hidden word: the second if the word is in the first,
        // otherwise the first.
        const int otherRow = hidden.first() / 12 == 0 ? 12 : 0;
        for (int k = 0; k < 4; ++k) {
            // Makes sure these cells do read "chat", so that the failure below comes from their
            // place and not from their letters.
            QCOMPARE(screen->Lettre.at(otherRow + k)->text(), QStringLiteral("chat").mid(k, 1));
            QTest::mouseClick(screen->Lettre.at(otherRow + k), Qt::LeftButton);
        }
        QVERIFY(marked(screen->Lettre.at(otherRow)));
        // Picture 100 only offers to check: four cells are marked for a word of four letters, and
        // no verdict is given yet.
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        // One letter too many hides the button, taking it back shows it again.
        QTest::mouseClick(screen->Lettre.at(otherRow + 4), Qt::LeftButton);
        QVERIFY(screen->Btn_Ok->isHidden());
        QTest::mouseClick(screen->Lettre.at(otherRow + 4), Qt::LeftButton);
        QVERIFY(!marked(screen->Lettre.at(otherRow + 4)));
        QVERIFY(screen->Btn_Ok->isVisible());
        // The button compares cells, not letters, so a readable "chat" in the wrong row fails.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("faux"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        // "faux" takes every mark away; the cross stays until the next mark.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QVERIFY(!marked(screen->Lettre.at(otherRow)));
        QVERIFY(screen->Btn_Ok->isVisible());
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        // The hidden cells carry "O" in their Tag. Marking them turns the cross back into the
        // check button.
        for (const int cell : hidden) {
            QCOMPARE(screen->Lettre.at(cell)->property("Tag").toString(), QStringLiteral("O"));
            QTest::mouseClick(screen->Lettre.at(cell), Qt::LeftButton);
        }
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        // The Tag has to be empty again: "faux" left over from the last verdict would make the
        // next press clear the marks instead of judging them.
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QString());
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        // After success the cells are off, and the button, now "suite", closes the screen.
        QVERIFY(!screen->Lettre.first()->isEnabled());
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    // The word may be as long as a row and no longer: 12 letters pass and 13 do not, while option
    // m lowers the limit to 10.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("a word and fillers") << "r5   chat bu lo" << false;
        QTest::addRow("twelve letters") << "r5   abcdefghijkl bu" << false;
        QTest::addRow("thirteen letters") << "r5   abcdefghijklm bu" << true;
        QTest::addRow("eleven letters in the grid of ten") << "r5   abcdefghijk bu |  | m" << true;
        QTest::addRow("no filler") << "r5   chat" << true;
        // Every filler needs a letter of its own: "{}" is empty without its braces and is refused
        // although "bu" follows.
        QTest::addRow("fillers without letters") << "r5   chat {} bu" << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        QCOMPARE(!R5_Mot_dans_grille::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestR5)
#include "tst_r5_mot_dans_grille.moc"
