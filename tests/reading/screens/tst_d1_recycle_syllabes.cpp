/*
 * Drives the D1 screen from lesson lines and simulated mouse clicks, then reads back places,
 * syllables, button bitmaps, sounds and the success flag of the context. A line gives a target
 * word and then its source words, with dots between syllables: Illustration[0] belongs to the
 * target, and Illustration[s] goes with the row boxes[s - 1]. Places are compared in twips unless
 * a test converts them to pixels first. The order of clicks within a test matters, since a
 * judgement changes what the next click does. The refusal checks ask the class itself and open no
 * screen.
 */
#include "d1_recycle_syllabes.h"
#include "desktopsetup.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "scopedscale.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

namespace {

QRect placeOf(const QWidget *widget) {
    return TwipsStage::twipsOf(widget);
}

} // namespace

// The screens are locals of the test functions, so they are destroyed before the fixture whose
// context and sound they work with.
class TestD1 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    // Qt Test runs this once, before the other slots; qApp is dereferenced, so the application
    // object must exist by then.
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    // Qt Test calls init() before each test function and each data row, so the sounds played and
    // the success lost in one case do not reach the next.
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    // The first number is the target's frame, the others are the sources'. With frames 2505 wide
    // in a window 13755 wide, 5625 + 1252 = 6877 is the middle, 3333 + 1252 = 4585 and 7918 + 1252
    // = 9170 are the thirds, and 10250 + 2505 = 12755 leaves the same 1000 on the right as on the
    // left.
    void framesAndHomes_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("frameLefts");
        QTest::addRow("one source word stands on the left")
            << "d1   ba.teau ba.teau" << QList<int>{5625, 1000};
        QTest::addRow("two on the thirds")
            << "d1   ba.teau ba.lle cha.teau" << QList<int>{5625, 3333, 7918};
        QTest::addRow("three on the left, in the middle, on the right")
            << "d1   ba.teau ba.lle gâ.teau ro.bot" << QList<int>{5625, 1000, 5625, 10250};
    }
    void framesAndHomes() {
        QFETCH(QString, line);
        QFETCH(QList<int>, frameLefts);
        fixture_->addPicture(QStringLiteral("gateau"));
        const auto screen = fixture_->open<D1_Recycle_syllabes>(line);
        // kSize is in twips, so it goes through the program's scale before it is compared with the
        // widget's size in pixels.
        QCOMPARE(screen->size(),
                 TwipsStage::program().toPixels(QRect({}, D1_Recycle_syllabes::kSize)).size());
        for (int i = 0; i < frameLefts.size(); ++i) {
            // The frame is kept in twips in a property, so it can be compared with the plain
            // numbers of the table.
            const QRect frame = screen->Illustration[i]->property("cadre").toRect();
            QCOMPARE(frame, QRect(frameLefts.at(i), i == 0 ? 5100 : 900, 2505, 2505));
        }
        QCOMPARE(screen->Illustration[0]->property("Tag").toString(), QStringLiteral("bateau"));
        // Each row starts under its picture; its boxes follow 50 twips apart.
        for (int s = 1; s < frameLefts.size(); ++s) {
            // Picture 0 is the target's, hence the shift by one between pictures and rows.
            const QRect first = placeOf(screen->boxes[s - 1][0]);
            const QRect second = placeOf(screen->boxes[s - 1][1]);
            QCOMPARE(first.topLeft(), QPoint(frameLefts.at(s), 3600));
            // QRect::right() is left + width - 1, so the 1 restores the real edge before the 50
            // twips are added.
            QCOMPARE(second.topLeft(), QPoint(first.right() + 1 + 50, 3600));
            QVERIFY(screen->boxes[s - 1][1]->hasBorder());
            // The source words of the table have two syllables, so the third box of their rows has
            // nothing to show.
            QVERIFY(screen->boxes[s - 1][2]->isHidden());
        }
        QVERIFY(screen->Btn_Ok->isHidden());
        QCOMPARE(placeOf(screen->Btn_Ok).topLeft(), QPoint(13755 - (8130 - 1335) / 2, 6000));
    }

    // Ba and teau build "Bateau", which differs from the target by its capital alone and must be
    // judged wrong. The second try takes ba from the other row and must be judged right.
    void syllablesGoDownInTurnAndAreJudgedWithTheirCase() {
        const auto screen =
            fixture_->open<D1_Recycle_syllabes>(QStringLiteral("d1   ba.teau Ba.lai ba.{t}eau"));
        RichTextBox *capital = screen->boxes[0][0];
        RichTextBox *ba = screen->boxes[1][0];
        RichTextBox *teau = screen->boxes[1][1];
        QCOMPARE(teau->property("Tag").toString(), QStringLiteral("teau"));
        QCOMPARE(teau->colourAt(0), QColor(Qt::red));
        QCOMPARE(teau->colourAt(1), QColor(Qt::black));
        // Noted before the click, because the syllable must come back to this very place after the
        // wrong answer.
        const QRect capitalHome = placeOf(capital);
        ScreenFixture::clickBox(capital);
        QCOMPARE(placeOf(capital).top(), 7800);
        QCOMPARE(placeOf(capital).left(), placeOf(screen->dest[0]).left());
        // One place of two is filled, so there is nothing to judge yet.
        QVERIFY(screen->Btn_Ok->isHidden());
        ScreenFixture::clickBox(teau);
        // The next slot stands 80 twips after the box placed before it.
        QCOMPARE(placeOf(teau).topLeft(), QPoint(placeOf(capital).right() + 1 + 80, 7800));
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 100);
        QVERIFY(screen->Btn_Ok->isVisible());
        // The row is full: only the placed syllables can be clicked.
        QVERIFY(!ba->isEnabled());
        QVERIFY(capital->isEnabled());
        QCOMPARE(screen->model().built(), QStringLiteral("Bateau"));
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("faux"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        // "faux" sends the syllables home.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QVERIFY(screen->Btn_Ok->isHidden());
        QCOMPARE(placeOf(capital), capitalHome);
        QVERIFY(ba->isEnabled());
        ScreenFixture::clickBox(ba);
        ScreenFixture::clickBox(teau);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        // Right at the second try: the exercise stays failed.
        QVERIFY(!fixture_->context->exerciseSuccess);
        QCOMPARE(placeOf(teau).top(), 7800);
        // After a right answer, a click on a placed syllable goes on.
        QVERIFY(!capital->isEnabled());
        // The spy must be listening before the click, or it would miss the signal sent during it.
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        ScreenFixture::clickBox(ba);
        QCOMPARE(closed.count(), 1);
    }

    // The target needs pa twice, and papi and page give one each. Both are placed, then one of
    // them is clicked again, which empties the whole row and not just that place.
    void aClickOnAPlacedSyllableSendsThemAllHome() {
        const auto screen =
            fixture_->open<D1_Recycle_syllabes>(QStringLiteral("d1   pa.pa.ge pa.pi pa.ge"));
        RichTextBox *first = screen->boxes[0][0];
        const QRect home = placeOf(first);
        ScreenFixture::clickBox(first);
        ScreenFixture::clickBox(screen->boxes[1][0]);
        QCOMPARE(screen->model().built(), QStringLiteral("papa"));
        // A syllable used twice must come from two boxes: a placed one goes back.
        ScreenFixture::clickBox(first);
        QCOMPARE(placeOf(first), home);
        QCOMPARE(placeOf(screen->boxes[1][0]).top(), 3600);
        QCOMPARE(screen->model().built(), QString());
        // Asked for once the row is empty: three clicks, for pa, pa and ge. If one pa box were
        // named twice, its second click would send the row home and the judgement could not end in
        // "suite".
        const QList<ScreenClick> answer = screen->rightAnswer();
        QCOMPARE(answer.size(), 3);
        for (const ScreenClick &click : answer) {
            ScreenFixture::click(click);
        }
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
    }

    void longSyllablesStayInsideTheWindow() {
        const auto screen = fixture_->open<D1_Recycle_syllabes>(
            QStringLiteral("d1   chan.teur chan.ter.elles.chan "
                           "ta.bou.ret.tes teur.trans.plan.tran"));
        // Carried over from row to row, so the twelve boxes are checked as one line from left to
        // right, with no overlap within a row or between two rows.
        int previousRight = 0;
        for (int s = 0; s < 3; ++s) {
            for (int k = 0; k < 4; ++k) {
                const QRect box = placeOf(screen->boxes[s][k]);
                QVERIFY2(box.left() > previousRight, qPrintable(screen->boxes[s][k]->word()));
                previousRight = box.right();
            }
        }
        QVERIFY(previousRight <= 13755 - 100);
        // The last row has moved left of its picture to stay inside.
        QVERIFY(placeOf(screen->boxes[2][0]).left() < 10250);
        // The rows share one letter size, although their syllables differ in length.
        QCOMPARE(screen->boxes[0][3]->wordPoints(), screen->boxes[1][0]->wordPoints());
    }

    // Two source words of four long syllables, on the screens of a school: each row
    // stands apart from the other, whole, inside the window, every syllable readable.
    void longRowsStandApartInsideTheWindow_data() {
        QTest::addColumn<QSize>("screenSize");
        QTest::addRow("1280 x 1024") << QSize(1280, 1024);
        QTest::addRow("1920 x 1080") << QSize(1920, 1080);
    }
    void longRowsStandApartInsideTheWindow() {
        QFETCH(QSize, screenSize);
        // Set up before the screen opens, and declared first so that it is destroyed after the
        // screen.
        const ScopedScale scale(TwipsStage::fitScale(QSize(13755, 9420), screenSize));
        const auto screen = fixture_->open<D1_Recycle_syllabes>(
            QStringLiteral("d1   chan.teur chan.ter.elles.trans teur.trans.plan.tran"));
        // The rows below are measured with geometry(), which is in pixels, so the 500 twips are
        // converted.
        const int gap = TwipsStage::program().toPixels(500);
        QRect rows[2];
        for (int s = 0; s < 2; ++s) {
            for (int k = 0; k < 4; ++k) {
                RichTextBox *box = screen->boxes[s][k];
                QVERIFY(box->isVisible());
                QString letters = box->word();
                letters.remove(u'{').remove(u'}');
                // The needed width is computed for the size the box ended up with: the letters may
                // shrink to fit, but must not be cut off. The next check stops the shrinking at 14
                // points.
                QVERIFY2(placeOf(box).width() >=
                             RichTextBox::widthFor(letters, QStringLiteral("Arial"),
                                                   box->wordPoints()),
                         qPrintable(letters));
                QVERIFY2(box->wordPoints() >= 14, qPrintable(letters));
                // A row starts as a null rectangle, which united() ignores, so the first box is
                // taken as it stands.
                rows[s] = rows[s].united(box->geometry());
            }
        }
        const QRect window = screen->rect();
        for (const QRect &row : rows) {
            QVERIFY2(row.left() >= gap && row.right() <= window.width() - gap,
                     qPrintable(QStringLiteral("%1..%2 in %3")
                                    .arg(row.left())
                                    .arg(row.right())
                                    .arg(window.width())));
        }
        // Side by side with a clear gap, or one under the other.
        QVERIFY2(rows[0].right() + gap <= rows[1].left() || rows[0].bottom() < rows[1].top(),
                 qPrintable(QStringLiteral("row 1 ends at %1, row 2 starts at %2")
                                .arg(rows[0].right())
                                .arg(rows[1].left())));
    }

    // The refused lines sit just past what the tests above open: three source words, a target of
    // three syllables and a source of four.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("one source word") << "d1   ba.teau ba.teau" << false;
        QTest::addRow("no source word") << "d1   ba.teau" << true;
        QTest::addRow("four source words") << "d1   ba.teau ba.lle cha.teau lo.to pi.pe" << true;
        QTest::addRow("a target of four syllables") << "d1   a.b.c.d a.b c.d" << true;
        QTest::addRow("a source of five syllables") << "d1   a.b a.b.c.d.e" << true;
        // The case of the letters counts here too: "Ba" cannot stand for "ba".
        QTest::addRow("a target that no syllables build") << "d1   ba.teau Ba.teau" << true;
        // The braces do not count: {b}a supplies the ba of the target, and cha.teau its teau.
        QTest::addRow("red letters in a source") << "d1   ba.teau {b}a.lle cha.teau" << false;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // refusal() returns a message, and an empty one means that the line can be played.
        QCOMPARE(!D1_Recycle_syllabes::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output is included below, where the
// class is already complete.
SUITE_TEST_MAIN(TestD1)
#include "tst_d1_recycle_syllabes.moc"
