/*
 * Tests the word block twice over: BlockModel alone, with chosen widths and seeds, and then the
 * whole screen through mouse presses. The model holds the dealt words, their colours and the count
 * of copies found; the screen shows its verdict by button, sound and success flag. Since the deal
 * is random, the tests ask the model where the copies and the distractors lie instead of expecting
 * fixed places.
 */
#include "desktopsetup.h"
#include "picturebox.h"
#include "r4_occurrences_mot.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "screenfixture.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"
#include "wordblock.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

class TestR4 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

    // The text zone itself gives the point for an item, so the press goes through the same search
    // by position as a real click.
    static void pressItem(R4_occurrences_mot &screen, int item) {
        QTest::mouseClick(screen.Zone_texte, Qt::LeftButton, {}, screen.Zone_texte->pointOf(item));
    }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }
    // The random source is shared by the whole program, so a seed left fixed would reach the next
    // test. Qt Test calls cleanup() after a failed test too.
    void cleanup() { Services::random().setFixedSeed(std::nullopt); }

    // Sixty seeds stand in for chance, since a minimum that fails only on rare deals would slip
    // past a single one. The three counts must add up to 49, which also shows that the braces of
    // "{ch}ien" are gone and that no other text got in.
    void everyBlockHoldsTheModelAtLeastThreeTimes() {
        for (unsigned seed = 0; seed < 60; ++seed) {
            Services::random().setFixedSeed(seed);
            const QStringList items = BlockModel::generate(
                QStringLiteral("chat"), {QStringLiteral("{ch}ien"), QStringLiteral("rat")},
                Services::random());
            QCOMPARE(items.size(), 49);
            QVERIFY(items.count(QStringLiteral("chat")) >= 3);
            QCOMPARE(items.count(QStringLiteral("chat")) + items.count(QStringLiteral("chien")) +
                         items.count(QStringLiteral("rat")),
                     49);
        }
    }

    void wordsAreLaidInLinesAndFoundByTheirPlace() {
        BlockModel block(QStringLiteral("a"),
                         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")});
        // The arguments are the word widths, the blank, the line height and the width to fill. The
        // first word starts at 50, half a blank; the second at 50 + 400 + 100 = 550; the third
        // would start at 550 + 500 + 100 = 1150.
        block.layOut({400, 500, 400}, 100, 300, 1100);
        QCOMPARE(block.place(0), QRect(50, 0, 400, 300));
        QCOMPARE(block.place(1), QRect(550, 0, 500, 300));
        // 1150 + 400 passes the width: the next line.
        QCOMPARE(block.place(2), QRect(50, 300, 400, 300));
        QCOMPARE(block.itemAt({60, 10}), 0);
        // The first word ends at 450 and the second starts at 550, so 500 belongs to neither.
        QCOMPARE(block.itemAt({500, 10}), -1); // the blank between two words
        // Two lines of 300 end at 600, so 650 is past them.
        QCOMPARE(block.itemAt({60, 650}), -1); // below the last line
        QCOMPARE(block.press({500, 10}), BlockModel::Hit::Nothing);
        QCOMPARE(block.press({60, 10}), BlockModel::Hit::Found);
        // A word found twice is still one word.
        QCOMPARE(block.press({60, 10}), BlockModel::Hit::Found);
        QCOMPARE(block.found(), 1);
        // This is item 2, on the second line. It is the second of two copies of "a", which
        // completes the search.
        QCOMPARE(block.press({60, 310}), BlockModel::Hit::AllFound);
        QCOMPARE(block.button(), AnswerButton::GoOn);
        // Once all is found the block takes no more presses: "b" would otherwise count as wrong.
        QCOMPARE(block.press({560, 10}), BlockModel::Hit::Nothing);
    }

    void aWrongWordStopsTheSearchAndTheSameBlockComesBack() {
        Services::random().setFixedSeed(3);
        fixture_->addPicture(QStringLiteral("chat"));
        const auto screen =
            fixture_->open<R4_occurrences_mot>(QStringLiteral("r4   {ch}at chien rat |  | m"));
        QCOMPARE(TwipsStage::twipsOf(screen->Zone_texte), QRect(420, 780, 9315, 8460));
        QCOMPARE(screen->Illustration->property("cadre").toRect(), QRect(10335, 1500, 2505, 2505));
        QCOMPARE(screen->Illustration->property("Tag").toString(), QStringLiteral("chat"));
        QVERIFY(screen->writtenModel->isVisible());
        QCOMPARE(screen->writtenModel->colourAt(0), QColor(Qt::red));
        QCOMPARE(screen->Zone_texte->cursor().shape(), Qt::BitmapCursor);
        // A reference, so later reads see the state after each press. The words and the places of
        // the copies are taken as values to compare with after the restart.
        const BlockModel &block = screen->model();
        const QStringList items = block.items();
        const QList<int> copies = block.modelItems();
        pressItem(*screen, copies.first());
        QCOMPARE(block.colour(copies.first()), BlockModel::Colour::Found);
        QVERIFY(screen->Btn_Ok->isHidden());
        // One wrong word is enough to stop: the zone goes off and only the button is left.
        pressItem(*screen, block.firstDistractor());
        QCOMPARE(block.colour(block.firstDistractor()), BlockModel::Colour::Wrong);
        QVERIFY(!screen->Zone_texte->isEnabled());
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("recommence"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        // The restart clears colours and count but deals no new words, so the places in copies
        // remain valid.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(block.items(), items);
        QCOMPARE(block.colour(copies.first()), BlockModel::Colour::Black);
        QCOMPARE(block.found(), 0);
        QVERIFY(screen->Zone_texte->isEnabled());
        QVERIFY(screen->Btn_Ok->isHidden());
        // The same copy pressed again and again does not end the search.
        for (int i = 0; i < copies.size(); ++i) {
            pressItem(*screen, copies.first());
        }
        QVERIFY(screen->Btn_Ok->isHidden());
        // The first copy is already found and is pressed once more without harm; the last one
        // completes the search.
        for (const int copy : copies) {
            pressItem(*screen, copy);
        }
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        QVERIFY(!screen->Zone_texte->isEnabled());
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    // Without its braces "{c}hat" is the model itself, so all 49 places are copies and -1 says
    // that there is no distractor to press.
    void aDistractorEqualToTheModelCounts() {
        const auto screen = fixture_->open<R4_occurrences_mot>(QStringLiteral("r4   chat {c}hat"));
        QCOMPARE(screen->model().target(), 49);
        QCOMPARE(screen->model().firstDistractor(), -1);
    }

    void longWordsAreWrittenSmallerInsideTheBlock() {
        const auto screen = fixture_->open<R4_occurrences_mot>(QStringLiteral(
            "r4   anticonstitutionnellement extraordinairement incompréhensiblement"));
        QVERIFY(screen->Zone_texte->points() < 24);
        // Places are in twips within the zone, which is 9315 by 8460. QRect::right() is left +
        // width - 1, so "less than" allows a word to touch the edge but not to cross it.
        for (int item = 0; item < 49; ++item) {
            const QRect place = screen->model().place(item);
            QVERIFY(place.right() < 9315);
            QVERIFY(place.bottom() < 8460);
        }
    }

    // The line needs the model and at least one distractor; the code alone is refused too.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("a model and distractors") << "r4   chat chien rat" << false;
        QTest::addRow("no distractor") << "r4   chat" << true;
        QTest::addRow("nothing") << "r4   " << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        QCOMPARE(!R4_occurrences_mot::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestR4)
#include "tst_r4_occurrences_mot.moc"
