/*
 * Tests what the exercise screens have in common, using three of them as samples: the instruction
 * label, the quit cross, the word's picture, the window's size and the blocking of Escape. Sounds,
 * speech and questions are read back from the fixture's recorders. Leaving the program is replaced
 * by a counter, so a test can click the cross and carry on. Most cases set the line, and the scale
 * where sizes matter, before they build the screen.
 */
#include "clicklabel.h"
#include "desktopsetup.h"
#include "e1_nb_syllabes.h"
#include "e2_entends.h"
#include "e5_montrer.h"
#include "flow.h"
#include "picturebox.h"
#include "programexit.h"
#include "scopedscale.h"
#include "screenfixture.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>

class TestExerciseScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;
    // Number of times the program would have ended during the current test row.
    int ended_ = 0;

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        // Installed once for the whole run. It captures this object, which outlives the tests, and
        // only the counter is reset between rows. Without it a click on the quit cross would not
        // be counted.
        ProgramExit::setAction([this] { ++ended_; });
    }
    void init() {
        fixture_ = std::make_unique<ScreenFixture>();
        ended_ = 0;
    }

    void aLongInstructionIsShownWhole_data() {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<double>("scale");
        const QString longer = QStringLiteral(
            "mi   Fabrique le mot qui correspond à l'image en choisissant ses syllabes parmi "
            "celles des autres images.");
        const QString longest =
            longer + QStringLiteral(" Écoute bien chaque syllabe avant de cliquer, "
                                    "puis vérifie le mot en entier.");
        // Two texts at three scales give six rows. The scale is part of each row's name so that a
        // failure tells which one broke.
        for (const double scale : {1.0, 1.396, 1.72}) {
            QTest::addRow("two lines' worth at %.3g", scale) << longer << scale;
            QTest::addRow("three lines' worth at %.3g", scale) << longest << scale;
        }
    }
    void aLongInstructionIsShownWhole() {
        QFETCH(QString, instruction);
        QFETCH(double, scale);
        // The scale must be in force before the constructor lays out the label, as its font and
        // size are checked in pixels.
        const ScopedScale scoped(scale);
        fixture_->setLine(QStringLiteral("e1   cha peau"), instruction);
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        QLabel *label = screen.Etiq_Consigne;
        // The first five characters, "mi" and three spaces, are the line's code and must not
        // appear on the label.
        QCOMPARE(label->text(), instruction.mid(5));
        const QFontMetrics metrics(label->font());
        const int width = label->contentsRect().width();
        // There are two ways to fit. A wrapped text must not need more height than the label has;
        // an unwrapped one must fit its width on a single line, where heightForWidth() would tell
        // nothing useful.
        if (label->wordWrap()) {
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
        } else {
            QVERIFY(metrics.horizontalAdvance(label->text()) <= width);
        }
        // Readable, and inside the window.
        QVERIFY(label->font().pixelSize() >= TwipsStage::program().font("Arial", 12).pixelSize());
        QVERIFY(screen.rect().contains(label->geometry()));
    }

    void theScreenHasNoTitleBarAndStaysOnTheScreen() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The scale is computed from the space the desktop leaves free, so the case holds on small
        // displays as well as large ones.
        const ScopedScale scoped(TwipsStage::fitScale(QSize(13755, 9420), available.size()));
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        // The frame geometry is only meaningful once the window system has placed the window,
        // hence the wait before comparing.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        // No title bar: nothing to minimise the program away with, nothing pushed off.
        QVERIFY(screen.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY2(available.contains(screen.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4 in %5 x %6")
                                .arg(screen.frameGeometry().x())
                                .arg(screen.frameGeometry().y())
                                .arg(screen.frameGeometry().width())
                                .arg(screen.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
    }

    void instructionIsShownAndSaidAgain_data() {
        QTest::addColumn<QString>("instruction");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QStringList>("spoken");
        QTest::addRow("spoken") << "mi   Compte les syllabes."
                                << "Compte les syllabes." << QStringList{}
                                << QStringList{"Compte les syllabes."};
        // A name between underscores at the start picks a recording: "_CONS01_" plays CONS01.mp3
        // in place of the voice and is left out of the caption.
        QTest::addRow("recorded") << "mi   _CONS01_Compte les syllabes."
                                  << "Compte les syllabes." << QStringList{"CONS01.mp3"}
                                  << QStringList{};
    }
    void instructionIsShownAndSaidAgain() {
        QFETCH(QString, instruction);
        QFETCH(QString, caption);
        QFETCH(QStringList, played);
        QFETCH(QStringList, spoken);
        fixture_->setLine(QStringLiteral("e1   cha peau"), instruction);
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        QCOMPARE(screen.Etiq_Consigne->text(), caption);
        QCOMPARE(TwipsStage::twipsOf(screen.Etiq_Consigne).width(), 10875);
        // The label is centred in the window: (13755 - 10875) / 2 = 1440 twips on each side.
        QCOMPARE(TwipsStage::twipsOf(screen.Etiq_Consigne).left(), (13755 - 10875) / 2);
        QTest::mouseClick(screen.Etiq_Consigne, Qt::LeftButton);
        // The full paths depend on the current fixture, so the table holds bare file names and
        // they are completed here.
        QStringList expectedPlayed;
        for (const QString &name : played) {
            expectedPlayed.append(fixture_->ressource(name));
        }
        // Both lists are compared whole, so building and showing the screen must not have played
        // or spoken anything by itself.
        QCOMPARE(fixture_->sound->played, expectedPlayed);
        QCOMPARE(fixture_->speech->spoken, spoken);
    }

    // While the instruction is spoken the screen takes no answer; the quit cross
    // still asks.
    void noAnswerIsTakenWhileTheInstructionIsSpoken() {
        // A voice that speaks through the channel, where each sound lasts 300 ms.
        class ChannelSpeech : public Speech {
        public:
            // Speech is sent through the sound service, so isPlaying() is true for as long as the
            // voice lasts.
            void speak(const QString &text) override {
                Services::sound().JoueSon(text + QStringLiteral(".wav"));
            }
        };
        // Both services are replaced before the screen is built. The 300 ms length leaves time for
        // the clicks below while the instruction is still being said.
        Services::setSound(std::make_unique<TimedSoundChannel>(300));
        Services::setSpeech(std::make_unique<ChannelSpeech>());
        fixture_->setLine(QStringLiteral("e5   le [chat] boit du lait"),
                          QStringLiteral("mi   Montre le chat."));
        E5_montrer screen(*fixture_->context, nullptr);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QTest::mouseClick(screen.Etiq_Consigne, Qt::LeftButton);
        QVERIFY(Services::sound().isPlaying());
        // These clicks would be the right answer at any other time. The button staying hidden
        // shows that they were dropped, not judged wrong.
        for (const ScreenClick &control : screen.rightAnswer()) {
            ScreenFixture::click(control);
        }
        QCOMPARE(screen.answerButton(), AnswerButton::Hidden);
        // The cross works even during speech. This screen ends the program without asking, so the
        // counter goes up at once.
        QTest::mouseClick(screen.Btn_Quitter, Qt::LeftButton);
        QCOMPARE(ended_, 1);
        // Said, and the few ticks after a pause gone: the child answers.
        QTRY_VERIFY(!Services::sound().isPlaying());
        // The end of the sound isn't quite the end of the block: a few more ticks have to pass
        // before clicks are accepted again.
        QTest::qWait(6 * Flow::tickMs());
        // The very same clicks are repeated, so the only difference from the ignored ones is that
        // the voice has finished.
        for (const ScreenClick &control : screen.rightAnswer()) {
            ScreenFixture::click(control);
        }
        QVERIFY(screen.answerButton() != AnswerButton::Hidden);
    }

    void windowHasTheDesignSizeAndCommonControls() {
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        const ScopedScale scale(1.0);
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        // At scale 1.0 a pixel is 15 twips: 13755 / 15 = 917 and 9420 / 15 = 628.
        QCOMPARE(screen.size(), QSize(917, 628));
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(Qt::white));
        // The cross keeps a margin of 200 twips on the right: 13755 - 555 - 200 = 13000.
        QCOMPARE(TwipsStage::twipsOf(screen.Btn_Quitter), QRect(13755 - 555 - 200, 240, 555, 375));
        QCOMPARE(screen.Btn_Quitter->toolTip(), QStringLiteral("Quitter le programme"));
        QCOMPARE(TwipsStage::twipsOf(screen.Btn_Ok).size(), QSize(1335, 1335));
        QVERIFY(screen.Btn_Ok->isHidden());
        QVERIFY(screen.findChild<QWidget *>(QStringLiteral("Command1")) != nullptr);
    }

    void quitAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::addRow("Non keeps the screen") << false;
        QTest::addRow("Oui ends the program") << true;
    }
    void quitAsksFirst() {
        QFETCH(bool, answer);
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        fixture_->dialogs->answer = answer;
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        // An answer is begun first, so that the end of the test can check that asking to quit
        // doesn't disturb it.
        ScreenFixture::clickBox(screen.boxes[0]);
        QTest::mouseClick(screen.Btn_Quitter, Qt::LeftButton);
        QCOMPARE(fixture_->sound->played.last(), fixture_->ressource(QStringLiteral("0F.mp3")));
        QCOMPARE(fixture_->dialogs->questions.size(), 1);
        QCOMPARE(fixture_->dialogs->questions.first().title, QStringLiteral("Tilvano"));
        QCOMPARE(fixture_->dialogs->questions.first().text,
                 QStringLiteral("On quitte le programme ?"));
        QCOMPARE(ended_, answer ? 1 : 0);
        // The screen remains even after "Oui", because the exit action only counts. The chosen box
        // must keep its colour and the button must stay in view.
        QVERIFY(screen.isVisible());
        QCOMPARE(screen.boxes[0]->background(), QColor(192, 208, 240));
        QVERIFY(screen.Btn_Ok->isVisible());
    }

    void someScreensQuitAtOnce_data() {
        QTest::addColumn<QString>("line");
        QTest::addRow("e2") << "e2   [chat";
        QTest::addRow("e5") << "e5   le [chat]";
    }
    void someScreensQuitAtOnce() {
        QFETCH(QString, line);
        fixture_->setLine(line);
        // Held through the base class, since Btn_Quitter belongs to what the screens share and the
        // clicks are the same for both.
        std::unique_ptr<ExerciseScreen> screen;
        if (line.startsWith(QLatin1String("e2"))) {
            screen = std::make_unique<E2_entends>(*fixture_->context, nullptr);
        } else {
            screen = std::make_unique<E5_montrer>(*fixture_->context, nullptr);
        }
        screen->show();
        QTest::mouseClick(screen->Btn_Quitter, Qt::LeftButton);
        QCOMPARE(ended_, 1);
        // Neither the question nor its sound may occur: these screens go straight to the exit.
        QVERIFY(fixture_->dialogs->questions.isEmpty());
        QVERIFY(fixture_->sound->played.isEmpty());
    }

    void pictureShowsAndPlaysItsWord() {
        fixture_->addPicture(QStringLiteral("chocolat"));
        fixture_->setLine(QStringLiteral("e1   {ch}o co lat"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        // The syllables are joined and the braces dropped, so "{ch}o co lat" leads to the picture
        // "chocolat".
        QCOMPARE(screen.Illustration->property("Tag").toString(), QStringLiteral("chocolat"));
        QVERIFY(!screen.Illustration->pixmap().isNull());
        // Twice as wide as high: the frame's width, half its height, centred.
        QCOMPARE(TwipsStage::twipsOf(screen.Illustration),
                 QRect((13755 - 3000) / 2, 960 + 750, 3000, 1500));
        QTest::mouseClick(screen.Illustration, Qt::LeftButton);
        // The recording is looked up with base(), next to the picture, whereas the program's own
        // sounds come from ressource().
        QCOMPARE(fixture_->sound->played,
                 QStringList{fixture_->base(QStringLiteral("chocolat.mp3"))});
    }

    void missingPictureLeavesItEmpty() {
        fixture_->setLine(QStringLiteral("e1   ba teau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        QVERIFY(screen.Illustration->pixmap().isNull());
    }

    void escapeDoesNotSkipTheExercise() {
        fixture_->setLine(QStringLiteral("e1   cha peau"));
        E1_nb_syllabes screen(*fixture_->context, nullptr);
        screen.show();
        QSignalSpy finished(&screen, &QDialog::finished);
        QTest::keyClick(&screen, Qt::Key_Escape);
        // QDialog turns both Escape and close() into a rejection by default. Either one would hide
        // the screen and emit finished, so both are tried before the checks.
        screen.close();
        QVERIFY(screen.isVisible());
        QCOMPARE(finished.count(), 0);
    }
};

SUITE_TEST_MAIN(TestExerciseScreen)
#include "tst_exercisescreen.moc"
