/*
 * Covers the screen that writes a sentence as a row of clickable boxes and asks for the bracketed
 * words. The answer path goes from box to button to judgement, and the button shows only when as
 * many boxes are chosen as there are marked words. The other cases deal with the row itself: how
 * many words are kept, how boxes are measured and centred, and how the text shrinks to fit. Since
 * words can be cut off, the refusal cases make sure that a marked word is still there to be found.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "e5_montrer.h"
#include "picturebox.h"
#include "scopedscale.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

class TestE5 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    void choiceIsJudged_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("right");
        QTest::addRow("chat") << 1 << true;
        QTest::addRow("lait") << 4 << false;
    }
    void choiceIsJudged() {
        QFETCH(int, chosen);
        QFETCH(bool, right);
        fixture_->setLine(QStringLiteral("e5   le [chat] boit du lait"));
        E5_montrer screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.boxes[1]->word(), QStringLiteral("chat"));
        // The border is checked before any click, so it belongs to the box as first shown and
        // isn't a sign of selection.
        QVERIFY(screen.boxes[1]->hasBorder());
        ScreenFixture::clickBox(screen.boxes[chosen]);
        QVERIFY(screen.Btn_Ok->isVisible());
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), right ? 230 : 240);
        QCOMPARE(fixture_->context->exerciseSuccess, right);
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(right ? QStringLiteral("b_reussi.mp3")
                                           : QStringLiteral("b_echec.mp3")));
        if (right) {
            QSignalSpy closed(&screen, &QDialog::accepted);
            QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
            QCOMPARE(closed.count(), 1);
        } else {
            // The button's second click depends on the verdict: it closes the screen after a right
            // answer, but here it clears the chosen box and hides itself for another try.
            QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
            QVERIFY(screen.Btn_Ok->isHidden());
            QCOMPARE(screen.boxes[chosen]->background(), QColor(Qt::white));
        }
    }

    void twoMarkedWordsNeedTwoBoxes() {
        // The two marked words are the same, so the choice has to be tracked by box position, 0
        // and 3, and not by text.
        fixture_->setLine(QStringLiteral("c2   [le] chat boit [le] lait"));
        E5_montrer screen(*fixture_->context, nullptr);
        screen.show();
        ScreenFixture::clickBox(screen.boxes[0]);
        QVERIFY(screen.Btn_Ok->isHidden());
        ScreenFixture::clickBox(screen.boxes[3]);
        QVERIFY(screen.Btn_Ok->isVisible());
        // A third box takes the count past two, which hides the button although both right boxes
        // are still chosen.
        ScreenFixture::clickBox(screen.boxes[4]);
        QVERIFY(screen.Btn_Ok->isHidden());
    }

    void shortening_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("kept");
        QTest::addRow("8 words") << 8 << 8;
        // Nine to eleven words lose the last one, and ten is the most ever kept: 9 gives 8, 10
        // gives 9, 11 gives 10, and 14 gives 10 as well.
        QTest::addRow("9 words keep 8") << 9 << 8;
        QTest::addRow("10 words keep 9") << 10 << 9;
        QTest::addRow("11 words keep 10") << 11 << 10;
        QTest::addRow("14 words keep 10") << 14 << 10;
    }
    void shortening() {
        QFETCH(int, words);
        QFETCH(int, kept);
        QStringList list;
        for (int i = 0; i < words; ++i) {
            list.append(QStringLiteral("m%1").arg(i));
        }
        // The count is checked twice, on the shortened text and then on the boxes of a real
        // screen, so that the two can't drift apart.
        QCOMPARE(E5_montrer::shortened(list.join(u' ')).split(u' ').size(), kept);
        fixture_->setLine(QStringLiteral("e5   ") + list.join(u' '));
        E5_montrer screen(*fixture_->context, nullptr);
        int shown = 0;
        for (RichTextBox *box : screen.boxes) {
            // The screen is never shown, so isVisible() would be false for every box.
            // isVisibleTo() tells whether the box would appear along with its parent.
            shown += box->isVisibleTo(&screen) ? 1 : 0;
        }
        QCOMPARE(shown, kept);
    }

    void rowIsMeasuredAndCentred() {
        // The double space yields an empty middle word, so "chat" is in box 2 and not in box 1.
        fixture_->setLine(QStringLiteral("e5   le  [chat]"));
        E5_montrer screen(*fixture_->context, nullptr);
        const QRect first = TwipsStage::twipsOf(screen.boxes[0]);
        const QRect empty = TwipsStage::twipsOf(screen.boxes[1]);
        const QRect third = TwipsStage::twipsOf(screen.boxes[2]);
        // The empty word's box stays hidden but keeps its design width in the row.
        QVERIFY(!screen.boxes[1]->isVisibleTo(&screen));
        QCOMPARE(empty.width(), 915);
        QCOMPARE(empty.left(), first.left() + first.width() + 100);
        QCOMPARE(third.left(), empty.left() + 915 + 100);
        // Each of the three boxes brings a gap of 100, the last one included. That makes 300 and
        // not 200, so the visible row sits 50 twips left of the true centre.
        const int total = first.width() + 915 + third.width() + 300;
        QCOMPARE(first.left(), (13755 - total) / 2);
        // Guards against a box that was never measured: the sums above would also hold with a
        // width near zero.
        QVERIFY(first.width() > 200);
        QCOMPARE(first.top(), 4620);
    }

    void hiddenLettersThenClear() {
        fixture_->setLine(QStringLiteral("e5   le [{ch}at] |  | k"));
        E5_montrer screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.boxes[1]->word(), QStringLiteral("____"));
        ScreenFixture::clickBox(screen.boxes[1]);
        // The box holds the marked word, and judging it replaces the four underscores with the
        // letters, the braced ones in red.
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.boxes[1]->word(), QStringLiteral("chat"));
        QCOMPARE(screen.boxes[1]->colourAt(0), QColor(Qt::red));
    }

    void pictureBearsTheWholeSentence() {
        fixture_->setLine(QStringLiteral("e5   le [chat] boit du lait"));
        E5_montrer screen(*fixture_->context, nullptr);
        // The name is the whole sentence without spaces or brackets, not just the marked word. It
        // is set even though no picture was added to the fixture.
        QCOMPARE(screen.Illustration->property("Tag").toString(),
                 QStringLiteral("lechatboitdulait"));
    }

    void aRowWiderThanTheWindowIsWrittenSmaller() {
        const ScopedScale scale(1.0);
        fixture_->setLine(
            QStringLiteral("c2   un [deux] trois quatre cinq six sept huit neuf dix onze"));
        E5_montrer screen(*fixture_->context, nullptr);
        const QRect first = TwipsStage::twipsOf(screen.boxes[0]);
        const QRect last = TwipsStage::twipsOf(screen.boxes[9]);
        QCOMPARE(screen.boxes[9]->word(), QStringLiteral("dix"));
        QVERIFY2(first.left() >= 0, qPrintable(QString::number(first.left())));
        QVERIFY2(last.left() + last.width() <= 13755,
                 qPrintable(QString::number(last.left() + last.width())));
        for (RichTextBox *box : screen.boxes) {
            // 36 points is the normal size here. The reduction must reach every box, and each box
            // must still be wide enough for its word at the smaller size.
            QVERIFY(box->wordPoints() < 36);
            QVERIFY(TwipsStage::twipsOf(box).width() >=
                    RichTextBox::widthFor(box->word(), QStringLiteral("Arial"), box->wordPoints()));
        }
    }

    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("says"); // empty when the line is played
        QTest::addRow("a word to show") << "e5   le [chat] boit"
                                        << "";
        QTest::addRow("no word to show") << "c2   le chat boit du lait"
                                         << "Aucun mot à montrer : écrivez-le entre crochets";
        // Nine words are shortened to eight, which would remove the only marked word and leave an
        // exercise that can't be solved.
        QTest::addRow("the ninth word, past the eight the row keeps")
            << "c2   un deux trois quatre cinq six sept huit [neuf]"
            << "Le mot à montrer « neuf » est le 9e : la ligne n'en garde que 8.";
        QTest::addRow("the eleventh word, cut off the row")
            << "c2   un deux trois quatre cinq six sept huit neuf dix [onze]"
            << "Le mot à montrer « onze » est le 11e : la ligne n'en garde que";
        QTest::addRow("nothing") << "e5   "
                                 << "Il manque les mots";
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(QString, says);
        const QString refusal = E5_montrer::refusal(LessonLine(line));
        // This line decides the accepted row, because contains() is true for an empty text
        // whatever the refusal says.
        QCOMPARE(refusal.isEmpty(), says.isEmpty());
        QVERIFY2(refusal.contains(says), qPrintable(refusal));
    }
};

SUITE_TEST_MAIN(TestE5)
#include "tst_e5_montrer.moc"
