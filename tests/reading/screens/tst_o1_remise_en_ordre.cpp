/*
 * Checks the exercise where syllables are put in order to build a word, first through
 * OrderingModel alone and then through the screen. A click on a piece fills the next slot, a full
 * row brings out the button, and one press judges the answer while the next clears it or closes
 * the screen. Places are compared in twips, so the layout tests can state exact positions. The
 * fixture is made anew for each test, and a seed set by one test is dropped after it.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "o1_remise_en_ordre.h"
#include "picturebox.h"
#include "randomsource.h"
#include "screenfixture.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

class TestO1 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

    // Converts a widget's place back to twips, the unit of the constants below such as the window
    // width 13755.
    static QRect placeOf(const QWidget *widget) { return TwipsStage::twipsOf(widget); }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    // Qt Test runs this before each test function and each data row, so no line, sound or context
    // is carried over.
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }
    // Runs after a failed test too, so a fixed seed cannot leak into the next one.
    void cleanup() { Services::random().setFixedSeed(std::nullopt); }

    void theModelBuildsTheWordPieceByPiece() {
        // The pieces, the word to build and the number of slots. The distractor is passed as an
        // empty text, so it can take a slot without adding letters.
        OrderingModel model({QStringLiteral("ba"), QStringLiteral("teau"), QString()},
                            QStringLiteral("bateau"), 2);
        QCOMPARE(model.click(1), OrderingModel::Move::Placed);
        // One slot of two is filled: there is nothing to judge yet, and a press has no effect.
        QCOMPARE(model.button(), AnswerButton::Hidden);
        QCOMPARE(model.press(), ChoiceModel::Press::Nothing);
        QCOMPARE(model.click(0), OrderingModel::Move::Placed);
        QVERIFY(model.isFull());
        // The word follows the order of the clicks, not the order of the pieces: 1 then 0 gives
        // "teau" + "ba".
        QCOMPARE(model.built(), QStringLiteral("teauba"));
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        // The press after a wrong answer clears the row, so a third press would find nothing to
        // judge.
        QCOMPARE(model.press(), ChoiceModel::Press::Cleared);
        QVERIFY(!model.isPlaced(0) && !model.isPlaced(1));
        // A distractor fills a slot and adds nothing.
        model.click(0);
        model.click(2);
        QCOMPARE(model.built(), QStringLiteral("ba"));
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        // One click on a placed piece sends every piece home.
        QCOMPARE(model.click(0), OrderingModel::Move::AllHome);
        QCOMPARE(model.built(), QString());
        model.click(0);
        model.click(1);
        QCOMPARE(model.press(), ChoiceModel::Press::Right);
        QCOMPARE(model.press(), ChoiceModel::Press::Finished);
        // Three rows were judged: {1, 0} and {0, 2} wrong, then {0, 1} right. The wrong order kept
        // is the latest one, and the right answer does not erase it.
        QCOMPARE(model.wrongOrder(), (QList<int>{0, 2}));
        QCOMPARE(model.rightOrder(), (QList<int>{0, 1}));
    }

    void theCaseOfTheWordCounts() {
        OrderingModel model({QStringLiteral("Ba"), QStringLiteral("teau")},
                            QStringLiteral("bateau"), 2);
        // The pieces give "Bateau", which differs from "bateau" by its capital alone. The right
        // order stays empty until an answer is accepted.
        model.click(0);
        model.click(1);
        QCOMPARE(model.press(), ChoiceModel::Press::Wrong);
        QVERIFY(model.rightOrder().isEmpty());
    }

    void slotsAndShuffledRow() {
        fixture_->addPicture(QStringLiteral("bateau"));
        // The shuffle depends on the seed, so thirty seeds are tried, each set before the screen
        // is built.
        for (unsigned seed = 0; seed < 30; ++seed) {
            Services::random().setFixedSeed(seed);
            fixture_->setLine(QStringLiteral("o1   [ba].[teau] lo"));
            O1_remise_en_ordre screen(*fixture_->context, nullptr);
            const QRect first = placeOf(screen.dest[0]);
            const QRect second = placeOf(screen.dest[1]);
            int widest = 0;
            for (int i = 0; i < 3; ++i) {
                // Three boxes: two syllables and the distractor "lo". The widest sets the width of
                // both slots, so a slot does not betray the length of its syllable.
                widest = std::max(widest, placeOf(screen.boxes[i]).width());
                QCOMPARE(placeOf(screen.boxes[i]).top(), 5400);
            }
            QCOMPARE(first.top(), 4200);
            QCOMPARE(first.width(), widest);
            QCOMPARE(second.width(), widest);
            QCOMPARE(second.left(), first.left() + widest + 20);
            // The row is centred, so its left and right margins must match. With slots 2000 wide
            // the row takes 4020 and leaves 9735, an odd number that splits into 4867 and 4868,
            // hence the tolerance of one.
            QVERIFY(std::abs(first.left() - (13755 - (second.left() + widest))) <= 1);
            // The word has two syllables, so the third slot is folded to no width.
            QVERIFY(placeOf(screen.dest[2]).width() == 0);
            // Never the natural order.
            QVERIFY(!(placeOf(screen.boxes[0]).left() < placeOf(screen.boxes[1]).left() &&
                      placeOf(screen.boxes[1]).left() < placeOf(screen.boxes[2]).left()));
            QCOMPARE(screen.Illustration->property("Tag").toString(), QStringLiteral("bateau"));
        }
    }

    // Eight syllables and one distractor make nine pieces, the most a line may hold.
    void aLongPieceKeepsEverySlotAndPieceInTheWindow() {
        // Eight slots as wide as the long distractor would not fit the window even
        // written at the smallest size.
        fixture_->setLine(QStringLiteral("o1   [hi].[ppo].[po].[ta].[me].[a].[b].[c] "
                                         "anticonstitutionnellement"));
        O1_remise_en_ordre screen(*fixture_->context, nullptr);
        int widest = 0;
        for (int i = 0; i < 9; ++i) {
            const QRect box = placeOf(screen.boxes[i]);
            QVERIFY2(box.left() >= 0 && box.right() <= 13755, qPrintable(QString::number(i)));
            // The word's own syllables size the slots.
            widest = i < 8 ? std::max(widest, box.width()) : widest;
        }
        // The slots match the widest syllable box; the long distractor at index 8 was left out of
        // that maximum.
        for (int i = 0; i < 8; ++i) {
            const QRect slot = placeOf(screen.dest[i]);
            QVERIFY2(slot.left() >= 0 && slot.right() <= 13755, qPrintable(QString::number(i)));
            QCOMPARE(slot.width(), widest);
        }
        // The long piece is still written whole in its box.
        RichTextBox *longest = screen.boxes[8];
        // The width is measured at the size the box itself uses, so a box that shrinks its text
        // still has to hold the whole word.
        QVERIFY(RichTextBox::widthFor(longest->word(), QStringLiteral("Arial"),
                                      longest->wordPoints()) <= placeOf(longest).width());
    }

    void theRightOrderShowsTheWordAssembled() {
        fixture_->setLine(QStringLiteral("o1   [ba].[teau] lo"));
        O1_remise_en_ordre screen(*fixture_->context, nullptr);
        // isVisible() is false for a child of a window not yet shown, so the checks on the button
        // need this.
        screen.show();
        ScreenFixture::clickBox(screen.boxes[0]);
        QCOMPARE(placeOf(screen.boxes[0]).topLeft(), placeOf(screen.dest[0]).topLeft());
        QVERIFY(screen.Btn_Ok->isHidden());
        ScreenFixture::clickBox(screen.boxes[1]);
        QCOMPARE(placeOf(screen.boxes[1]).topLeft(), placeOf(screen.dest[1]).topLeft());
        QVERIFY(screen.Btn_Ok->isVisible());
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 100);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(), QString());
        // Once the row is full, the piece left over can no longer be clicked.
        QVERIFY(!screen.boxes[2]->isEnabled());
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QVERIFY(fixture_->context->exerciseSuccess);
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        QVERIFY(!screen.boxes[2]->isVisible());
        const QRect ba = placeOf(screen.boxes[0]);
        const QRect teau = placeOf(screen.boxes[1]);
        // The syllables leave the slots and are set 20 apart at their own widths. The left edge is
        // worked out from the two widths without that gap: 1500 and 2255 would start at (13755 -
        // 3755) / 2 = 5000.
        QCOMPARE(teau.left(), ba.left() + ba.width() + 20);
        QVERIFY(std::abs(ba.left() - (13755 - (ba.width() + teau.width())) / 2) <= 1);
        QCOMPARE(screen.boxes[1]->familyAt(0), QStringLiteral("Arial"));
        // The spy has to be connected before the second press, which accepts the dialog.
        QSignalSpy closed(&screen, &QDialog::accepted);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    void aDistractorMakesTheAnswerWrong() {
        fixture_->setLine(QStringLiteral("o1   [ba].[teau] lo"));
        O1_remise_en_ordre screen(*fixture_->context, nullptr);
        screen.show();
        // Noted before any click, to compare with the place after the correction.
        const QRect home = placeOf(screen.boxes[2]);
        ScreenFixture::clickBox(screen.boxes[0]);
        ScreenFixture::clickBox(screen.boxes[2]);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(), QStringLiteral("corrige"));
        QVERIFY(!fixture_->context->exerciseSuccess);
        // The second press corrects: it sends the pieces home, hides the button and makes the
        // unused syllable clickable again.
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QVERIFY(screen.Btn_Ok->isHidden());
        QCOMPARE(placeOf(screen.boxes[2]), home);
        QVERIFY(screen.boxes[1]->isEnabled());
    }

    void aClickOnAPlacedPieceSendsAllHome() {
        // A third syllable keeps the row from being full after two clicks, so the pieces are sent
        // home from a half-built word.
        fixture_->setLine(QStringLiteral("o1   [ba].[teau].[x] lo"));
        O1_remise_en_ordre screen(*fixture_->context, nullptr);
        screen.show();
        const QRect home = placeOf(screen.boxes[0]);
        ScreenFixture::clickBox(screen.boxes[0]);
        ScreenFixture::clickBox(screen.boxes[1]);
        ScreenFixture::clickBox(screen.boxes[0]);
        QCOMPARE(placeOf(screen.boxes[0]), home);
        QCOMPARE(screen.model().built(), QString());
    }

    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("a word and a distractor") << "o1   [ba].[teau] lo" << false;
        QTest::addRow("one piece cannot be shuffled") << "o1   [bateau]" << true;
        // Seven syllables and three distractors make ten pieces, one too many.
        QTest::addRow("more than nine pieces") << "o1   [a].[b].[c].[d].[e].[f].[g] h i j" << true;
        QTest::addRow("an unmarked syllable can never be built") << "o1   [ba].teau lo" << true;
        QTest::addRow("nothing") << "o1   " << true;
        QTest::addRow("handwriting") << "o1   [ba].[teau] lo |  | h" << false;
        QTest::addRow("hidden letters") << "o1   [ba].[teau] lo |  | k" << false;
        QTest::addRow("an unknown option would hide the pieces")
            << "o1   [ba].[teau] |  | x" << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // An empty text means the line is accepted. The test checks whether a line is refused, not
        // the reason given.
        QCOMPARE(!O1_remise_en_ordre::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestO1)
#include "tst_o1_remise_en_ordre.moc"
