/*
 * Opens the caption screen from one lesson line at a time, clicks its word boxes and button as a
 * child would, and reads the result from box colours, button picture, Tag properties and recorded
 * sounds. The boxes keep the order of the words in the line, so an index names a word whatever its
 * height on the screen. The fixture is rebuilt before each test, which clears the played sounds
 * and the success flag. The refusals table asks the static check alone and opens no window.
 */
#include "desktopsetup.h"
#include "picturebox.h"
#include "r2_trouver_la_legende.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>

class TestR2 : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;

    // Selection is told by colour alone: anything but white counts, so the exact shade of the
    // highlight may change without breaking the tests.
    static bool highlighted(const RichTextBox *box) {
        return box->background() != QColor(Qt::white);
    }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }
    void init() { fixture_ = std::make_unique<ScreenFixture>(); }

    void theWordsStandInTheirColumn() {
        fixture_->addPicture(QStringLiteral("chat"));
        // One line tries all the marks: brackets make a word right, braces make letters red, and a
        // dot stands for a blank inside a word, so "la.vache" is shown as "la vache".
        const auto screen = fixture_->open<R2_trouver_la_legende>(
            QStringLiteral("r2   chien [{ch}at] la.vache poule"));
        QCOMPARE(screen->Illustration->property("cadre").toRect(), QRect(2400, 2100, 3000, 3000));
        QCOMPARE(screen->Illustration->property("Tag").toString(), QStringLiteral("chat"));
        // The column is not filled from top to bottom: the third word stands highest at 1620, then
        // come the first, second and fourth, each 1080 twips lower.
        const QList<int> tops{2700, 3780, 1620, 4860};
        for (int i = 0; i < 4; ++i) {
            const QRect box = TwipsStage::twipsOf(screen->boxes[i]);
            QCOMPARE(box.topLeft(), QPoint(6060, tops.at(i)));
            // The fourth box is 60 twips wider than the others.
            QCOMPARE(box.width(), i == 3 ? 5295 : 5235);
        }
        QCOMPARE(screen->boxes[1]->word(), QStringLiteral("chat"));
        QCOMPARE(screen->boxes[1]->colourAt(0), QColor(Qt::red));
        // The right word carries "1" in its Tag, a wrong one has an empty Tag.
        QCOMPARE(screen->boxes[1]->property("Tag").toString(), QStringLiteral("1"));
        QCOMPARE(screen->boxes[2]->word(), QStringLiteral("la vache"));
        QCOMPARE(screen->boxes[0]->property("Tag").toString(), QString());
    }

    void theClickIsJudgedAtOnceAndASecondClickGivesItBack() {
        const auto screen =
            fixture_->open<R2_trouver_la_legende>(QStringLiteral("r2   chien [chat] lapin |  | h"));
        QCOMPARE(screen->boxes[0]->familyAt(0), QStringLiteral("habits"));
        // "chien" has no brackets, so a single click already brings the cross, the failure sound
        // and the "corrige" Tag.
        ScreenFixture::clickBox(screen->boxes[0]);
        QVERIFY(highlighted(screen->boxes[0]));
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 240);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("corrige"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_echec.mp3")));
        QVERIFY(!fixture_->context->exerciseSuccess);
        ScreenFixture::clickBox(screen->boxes[0]);
        QVERIFY(!highlighted(screen->boxes[0]));
        QVERIFY(screen->Btn_Ok->isHidden());
        // A second wrong word is left highlighted on purpose, so the next click has to clear it as
        // well as judge "chat".
        ScreenFixture::clickBox(screen->boxes[2]);
        // Another word moves the highlight.
        ScreenFixture::clickBox(screen->boxes[1]);
        QVERIFY(!highlighted(screen->boxes[2]));
        QVERIFY(highlighted(screen->boxes[1]));
        QCOMPARE(screen->Btn_Ok->bitmapNumber(), 230);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QCOMPARE(fixture_->sound->played.last(),
                 fixture_->ressource(QStringLiteral("b_reussi.mp3")));
        // Every word now plainly in Arial, the others out of play.
        QCOMPARE(screen->boxes[0]->familyAt(0), QStringLiteral("Arial"));
        QCOMPARE(screen->boxes[0]->wordPoints(), 36.0);
        QVERIFY(!screen->boxes[0]->isEnabled());
        // The right word stays clickable when the others are off, so the child can still take it
        // back and choose it again.
        QVERIFY(screen->boxes[1]->isEnabled());
        ScreenFixture::clickBox(screen->boxes[1]);
        QVERIFY(screen->Btn_Ok->isHidden());
        ScreenFixture::clickBox(screen->boxes[1]);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        // The spy has to exist before the click, because it records only what is emitted after its
        // construction.
        QSignalSpy closed(screen.get(), &QDialog::accepted);
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    void theButtonGivesAWrongWordBack() {
        const auto screen =
            fixture_->open<R2_trouver_la_legende>(QStringLiteral("r2   [chat] chien |  | k"));
        // Option k masks a word letter by letter: "chien" gives five underscores.
        QCOMPARE(screen->boxes[1]->word(), QStringLiteral("_____"));
        ScreenFixture::clickBox(screen->boxes[1]);
        // With "corrige" on the button, pressing it does the same as a second click on the word.
        QTest::mouseClick(screen->Btn_Ok, Qt::LeftButton);
        QVERIFY(!highlighted(screen->boxes[1]));
        QVERIFY(screen->Btn_Ok->isHidden());
        ScreenFixture::clickBox(screen->boxes[0]);
        // The hidden letters are shown with the right answer.
        QCOMPARE(screen->boxes[1]->word(), QStringLiteral("chien"));
    }

    // Several bracketed words are allowed. Any of them ends the exercise well, but the picture
    // belongs to the last, here "minou".
    void twoMarkedWordsAreBothRightAndTheLaterGivesThePicture() {
        const auto screen =
            fixture_->open<R2_trouver_la_legende>(QStringLiteral("r2   [chat] chien [minou]"));
        QCOMPARE(screen->Illustration->property("Tag").toString(), QStringLiteral("minou"));
        ScreenFixture::clickBox(screen->boxes[2]);
        QCOMPARE(screen->Btn_Ok->property("Tag").toString(), QStringLiteral("suite"));
        QVERIFY(fixture_->context->exerciseSuccess);
    }

    // A line needs one to four words, at least one of them in brackets, and an option the screen
    // knows.
    void refusals_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("refused");
        QTest::addRow("one right word among four") << "r2   a [b] c d" << false;
        QTest::addRow("a single right word") << "r2   [chat]" << false;
        QTest::addRow("no right word") << "r2   chat chien" << true;
        QTest::addRow("five words") << "r2   a [b] c d e" << true;
        QTest::addRow("handwriting") << "r2   a [b] |  | h" << false;
        QTest::addRow("hidden letters") << "r2   a [b] |  | k" << false;
        QTest::addRow("an unknown option would hide the words") << "r2   a [b] |  | x" << true;
    }
    void refusals() {
        QFETCH(QString, line);
        QFETCH(bool, refused);
        // refusal() gives a reason as text and an empty string when the line is accepted, hence
        // the negation.
        QCOMPARE(!R2_trouver_la_legende::refusal(LessonLine(line)).isEmpty(), refused);
    }
};

SUITE_TEST_MAIN(TestR2)
#include "tst_r2_trouver_la_legende.moc"
