/*
 * Drives the three-box screen: words are chosen by clicking their boxes, then the button judges
 * the choice. The button appears only while the number of chosen boxes equals the number of
 * bracketed words among the three shown, and its bitmap and Tag tell which stage the screen has
 * reached. The cases also cover how the option field changes the words before judgement, where
 * frames and boxes stand, and which lines are refused before a screen is built.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "e4_commence_fini.h"
#include "picturebox.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

class TestE4 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    void choiceIsJudged_data() {
        QTest::addColumn<QList<int>>("chosen");
        QTest::addColumn<bool>("right");
        // The line marks words 0 and 2, so both rows choose two boxes and make the button appear;
        // only the second pair contains an unmarked word.
        QTest::addRow("first and third") << QList<int>{0, 2} << true;
        QTest::addRow("first and second") << QList<int>{0, 1} << false;
    }
    void choiceIsJudged() {
        QFETCH(QList<int>, chosen);
        QFETCH(bool, right);
        fixture_->setLine(QStringLiteral("e4   [chat] lapin [chaise]"));
        E4_commence_fini screen(*fixture_->context, nullptr);
        screen.show();
        ScreenFixture::clickBox(screen.boxes[chosen.first()]);
        // One box out of the two needed isn't enough, so the button must still be hidden here.
        QVERIFY(screen.Btn_Ok->isHidden());
        ScreenFixture::clickBox(screen.boxes[chosen.last()]);
        QVERIFY(screen.Btn_Ok->isVisible());
        // The same button goes through several stages: 100 while it waits to judge, then 230 after
        // a right choice or 240 after a wrong one, with the Tag changing along with it.
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 100);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), right ? 230 : 240);
        QCOMPARE(fixture_->context->exerciseSuccess, right);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(),
                 right ? QStringLiteral("suite") : QStringLiteral("corrige"));
        if (!right) {
            // After a wrong choice the next click on the button wipes the selection and hides the
            // button, so the child starts again from white boxes.
            QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
            for (RichTextBox *box : screen.boxes) {
                QCOMPARE(box->background(), QColor(Qt::white));
            }
            QVERIFY(screen.Btn_Ok->isHidden());
        } else {
            QSignalSpy closed(&screen, &QDialog::accepted);
            // Box 1 was not part of the answer: once the exercise is won, a click on an unchosen
            // box closes the screen too.
            ScreenFixture::clickBox(screen.boxes[1]);
            QCOMPARE(closed.count(), 1);
        }
    }

    void oneRightWordShowsTheButtonForOneBoxOnly() {
        // With a single bracketed word the required count is one, so the second chosen box goes
        // past it and hides the button again.
        fixture_->setLine(QStringLiteral("e7   lune [sac] moto"));
        E4_commence_fini screen(*fixture_->context, nullptr);
        screen.show();
        // The box clicked here holds the wrong word "lune": the button depends on how many boxes
        // are chosen, not on whether they are right.
        ScreenFixture::clickBox(screen.boxes[0]);
        QVERIFY(screen.Btn_Ok->isVisible());
        ScreenFixture::clickBox(screen.boxes[2]);
        QVERIFY(screen.Btn_Ok->isHidden());
    }

    void wordsAreShownByTheOption_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("family");
        QTest::addRow("plain, coloured") << ""
                                         << "chat"
                                         << "Arial";
        QTest::addRow("handwriting") << " |  | h"
                                     << "chat"
                                     << "habits";
        QTest::addRow("hidden letters") << " |  | k"
                                        << "____"
                                        << "Arial";
        // Unlike on the two-ear screen, "m" isn't a display option here and leaves the boxes
        // empty. The family is empty as well because there is no first character to ask about.
        QTest::addRow("other letter: empty boxes") << " |  | m"
                                                   << ""
                                                   << "";
    }
    void wordsAreShownByTheOption() {
        QFETCH(QString, option);
        QFETCH(QString, first);
        QFETCH(QString, family);
        fixture_->setLine(QStringLiteral("e4   [{ch}at] lapin [chaise]") + option);
        E4_commence_fini screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.boxes[0]->word(), first);
        if (!family.isEmpty()) {
            QCOMPARE(screen.boxes[0]->familyAt(0), family);
        }
        // Only the row without an option shows the braced letters in red before the answer.
        QCOMPARE(screen.boxes[0]->colourAt(0) == QColor(Qt::red), option.isEmpty());
        ScreenFixture::clickBox(screen.boxes[0]);
        ScreenFixture::clickBox(screen.boxes[2]);
        // Judging rewrites every word plainly, whatever the option: box 1, which was never
        // clicked, must read "lapin" too.
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.boxes[0]->word(), QStringLiteral("chat"));
        QCOMPARE(screen.boxes[1]->word(), QStringLiteral("lapin"));
        QCOMPARE(screen.boxes[0]->familyAt(0), QStringLiteral("Arial"));
    }

    void framesAndPicturesArePlaced() {
        fixture_->addPicture(QStringLiteral("pommedeterre"));
        fixture_->setLine(QStringLiteral("e4   [pomme.de.terre] lapin [chaise]"));
        E4_commence_fini screen(*fixture_->context, nullptr);
        QCOMPARE(screen.boxes[0]->word(), QStringLiteral("pomme de terre"));
        QCOMPARE(screen.Illustration[0]->property("Tag").toString(),
                 QStringLiteral("pommedeterre"));
        // The first frame is a 3000 twip square at 500, 1680. The picture keeps its proportions at
        // 3000 by 1500, so half of the remaining height, 750, goes above it.
        QCOMPARE(TwipsStage::twipsOf(screen.Illustration[0]), QRect(500, 1680 + 750, 3000, 1500));
        QCOMPARE(screen.Illustration[2]->property("cadre").toRect().left(), 13755 - 3000 - 500);
        // The word box is wider than its frame, 3795 against 3000, so the centring offset is
        // negative: -795 / 2 gives -397, and 5377 - 397 = 4980 for the left edge. The top is 4980
        // as well, by coincidence.
        QCOMPARE(TwipsStage::twipsOf(screen.boxes[1]),
                 QRect(13755 / 2 - 1500 + (3000 - 3795) / 2, 4980, 3795, 735));
        QCOMPARE(TwipsStage::twipsOf(screen.Btn_Ok).top(), 6480);
    }

    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("three words") << "e4   [a] b c" << false;
        QTest::addRow("four words use three") << "e4   [a] b c d" << false;
        QTest::addRow("two words") << "e4   [a] b" << true;
        // Two spaces in a row make an empty second word, so the line has three parts and is still
        // refused.
        QTest::addRow("an empty word") << "e4   [a]  b" << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // The refusal is an explanatory text that is empty when the line can be played, hence the
        // negation.
        QCOMPARE(!E4_commence_fini::refusal(LessonLine(line)).isEmpty(), refused);
    }

    void rightWordBeyondTheThirdDoesNotBlockTheExercise() {
        // The fourth word is not shown, so its brackets must not count. Otherwise two boxes would
        // be needed and the only right one would never bring up the button.
        fixture_->setLine(QStringLiteral("e4   [a] b c [d]"));
        E4_commence_fini screen(*fixture_->context, nullptr);
        screen.show();
        ScreenFixture::clickBox(screen.boxes[0]);
        QVERIFY(screen.Btn_Ok->isVisible());
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 230);
    }
};

SUITE_TEST_MAIN(TestE4)
#include "tst_e4_commence_fini.moc"
