/*
 * Checks the counting of syllables on the E1 screen: the child highlights one box per syllable and
 * has the number judged. Spaces separate the syllables in the lesson line, and there are six boxes
 * whatever the word. The line has to be set on the fixture before the screen is constructed from
 * the context. Clicks toggle boxes, so the button's state and the verdict follow from how many are
 * highlighted at that moment. Tests that look at visibility show the screen first, while those
 * that read words or places do not need to.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "e1_nb_syllabes.h"
#include "picturebox.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QSignalSpy>

class TestE1 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

    // Highlights boxes from the left. A click toggles, so this has to start from boxes that are
    // not highlighted; calling it twice in a row would switch them off again.
    static void highlight(E1_nb_syllabes &screen, int count) {
        for (int i = 0; i < count; ++i) {
            ScreenFixture::clickBox(screen.boxes[i]);
        }
    }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    // A new fixture for each function and data row keeps the success flag and the list of sounds
    // from carrying over.
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    void countingIsJudged_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<bool>("right");
        QTest::addRow("two syllables, two boxes") << "cha peau" << 2 << true;
        QTest::addRow("two syllables, three boxes") << "cha peau" << 3 << false;
        QTest::addRow("one syllable") << "pain" << 1 << true;
        QTest::addRow("six syllables") << "a b c d e f" << 6 << true;
        // Only the space separates syllables here: "{ch}o" and "co.lat" count as two, and the dot
        // does not make a third.
        QTest::addRow("marks stay in the syllables") << "[{ch}o co.lat]" << 2 << true;
    }
    void countingIsJudged() {
        QFETCH(QString, payload);
        QFETCH(int, clicked);
        QFETCH(bool, right);
        fixture_->setLine(QStringLiteral("e1   ") + payload);
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        // isVisible() is true for a child only once its window is shown, so the checks on the
        // button depend on this call.
        screen.show();
        QVERIFY(screen.Btn_Ok->isHidden());
        highlight(screen, clicked);
        QVERIFY(screen.Btn_Ok->isVisible());
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 100);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), right ? 230 : 240);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(),
                 right ? QStringLiteral("suite") : QStringLiteral("corrige"));
        // One wrong judgement is enough to lose the success, while a right one at the first try
        // keeps it.
        QCOMPARE(fixture_->context->exerciseSuccess, right);
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(right ? QStringLiteral("b_reussi.mp3")
                                           : QStringLiteral("b_echec.mp3")));
    }

    // The boxes stay blank while the child counts, so they do not give the answer away; the
    // syllables are written in them after a right answer.
    void rightAnswerShowsTheSyllables() {
        fixture_->setLine(QStringLiteral("e1   {ch}a peau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.boxes[0]->word(), QString());
        highlight(screen, 2);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.boxes[0]->word(), QStringLiteral("cha"));
        QCOMPARE(screen.boxes[1]->word(), QStringLiteral("peau"));
        QCOMPARE(screen.boxes[0]->colourAt(0), QColor(Qt::red));
        // In "{ch}a" the braces cover letters 0 and 1, so the a at index 2 is black.
        QCOMPARE(screen.boxes[0]->colourAt(2), QColor(Qt::black));
        // The second box keeps its highlight after the judgement, and the third, which was not
        // clicked, stays white.
        QCOMPARE(screen.boxes[1]->background(), QColor(192, 208, 240));
        QCOMPARE(screen.boxes[2]->background(), QColor(Qt::white));
        QSignalSpy closed(&screen, &QDialog::accepted);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    // The first press judges three boxes against two syllables, the second clears them. The right
    // answer that follows is accepted, but the success flag does not come back.
    void wrongThenRightStaysFailed() {
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        highlight(screen, 3);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        for (RichTextBox *box : screen.boxes) {
            QCOMPARE(box->background(), QColor(Qt::white));
        }
        QVERIFY(screen.Btn_Ok->isHidden());
        highlight(screen, 2);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QVERIFY(!fixture_->context->exerciseSuccess);
    }

    // The fifth box is clicked alone: highlighting need not begin on the left, and one box is
    // enough to bring the button out.
    void unhighlightingHidesTheButton() {
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        ScreenFixture::clickBox(screen.boxes[4]);
        QVERIFY(screen.Btn_Ok->isVisible());
        ScreenFixture::clickBox(screen.boxes[4]);
        QVERIFY(screen.Btn_Ok->isHidden());
        // With the button hidden again, the keyboard focus is expected on Command1.
        QCOMPARE(screen.focusWidget(), screen.findChild<QWidget *>(QStringLiteral("Command1")));
    }

    // A click after a right answer adds a third box to the two already highlighted. The button
    // returns to its judging state with its Tag emptied, and the next press finds three for two
    // syllables.
    void clickAfterARightAnswerAsksAgain() {
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        highlight(screen, 2);
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        ScreenFixture::clickBox(screen.boxes[5]);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 100);
        QCOMPARE(screen.Btn_Ok->property("Tag").toString(), QString());
        QTest::mouseClick(screen.Btn_Ok, Qt::LeftButton);
        QCOMPARE(screen.Btn_Ok->bitmapNumber(), 240);
    }

    // With the option m, the syllables are written as soon as the screen is constructed, and the
    // boxes beyond them stay blank.
    void modelOptionShowsTheSyllablesFirst() {
        fixture_->setLine(QStringLiteral("e1   cha peau |  | m"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        QCOMPARE(screen.boxes[0]->word(), QStringLiteral("cha"));
        QCOMPARE(screen.boxes[1]->word(), QStringLiteral("peau"));
        QCOMPARE(screen.boxes[2]->word(), QString());
        // The picture is looked up under the whole word, with its syllables joined.
        QCOMPARE(screen.Illustration->property("Tag").toString(), QStringLiteral("chapeau"));
    }

    void boxesAreAsWideAsTheWidestSyllableAndCentred_data() {
        QTest::addColumn<QString>("payload");
        QTest::addRow("short") << "a mi";
        QTest::addRow("long") << "chrys an {th}è me";
        QTest::addRow("wide letters") << "grand peau";
    }
    // The six boxes form one block with 20 twips between neighbours. Its place depends on the
    // widest syllable, so the test checks equal margins instead of fixed positions.
    void boxesAreAsWideAsTheWidestSyllableAndCentred() {
        QFETCH(QString, payload);
        fixture_->setLine(QStringLiteral("e1   ") + payload);
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        const QRect first = TwipsStage::twipsOf(screen.boxes[0]);
        const QRect last = TwipsStage::twipsOf(screen.boxes[5]);
        QVERIFY(first.width() > 200);
        for (int i = 1; i < 6; ++i) {
            const QRect previous = TwipsStage::twipsOf(screen.boxes[i - 1]);
            QCOMPARE(TwipsStage::twipsOf(screen.boxes[i]).left(),
                     previous.left() + previous.width() + 20);
            QCOMPARE(TwipsStage::twipsOf(screen.boxes[i]).top(), 4380);
        }
        const int leftMargin = first.left();
        const int rightMargin = 13755 - (last.left() + last.width());
        // One twip of difference is allowed, as the space left over may not divide evenly by two.
        QVERIFY2(std::abs(leftMargin - rightMargin) <= 1 && leftMargin > 0,
                 qPrintable(QStringLiteral("%1 / %2").arg(leftMargin).arg(rightMargin)));
        // Each syllable has the margin of the other word boxes on both sides.
        for (const QString &syllable : payload.split(u' ')) {
            QString letters = syllable;
            // Braces mark letters and are not drawn, so they must not add to the width.
            letters.remove(u'{').remove(u'}');
            QVERIFY(first.width() >= RichTextBox::widthFor(letters, QStringLiteral("Arial"), 28));
        }
    }

    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("says"); // empty when the line is played
        QTest::addRow("six syllables fit") << "e1   a b c d e f"
                                           << "";
        // The message names the word as it is read, without spaces or braces.
        QTest::addRow("seven do not, and the word is named")
            << "e1   hip po po {t}a ma mi e"
            << "Le mot « hippopotamamie » a plus de six syllabes";
        QTest::addRow("no word") << "e1   "
                                 << "Il manque le mot";
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(QString, says);
        const QString refusal = E1_nb_syllabes::refusal(LessonLine(line));
        // Whether the line is refused at all is checked here, apart from the wording.
        QCOMPARE(refusal.isEmpty(), says.isEmpty());
        // The message may say more than the expected words, and a failure prints it whole.
        QVERIFY2(refusal.contains(says), qPrintable(refusal));
    }
};

// Q_OBJECT in a .cpp file needs its moc output included in that same file, after the class.
SUITE_TEST_MAIN(TestE1)
#include "tst_e1_nb_syllabes.moc"
