/*
 * Drives the Quivet pointing game through clicks and key presses on its widgets, then checks
 * screens, sounds, scores and the answer left for a companion game. One exercise text of two
 * screens is written out once for the suite, and the tests play it with different thresholds and
 * click orders. The threshold picks the ending: at -1 a results window closes the play, at 0 or 80
 * a score label shows the rate. init() renews the recorded sounds and the exit counter before each
 * test, and a finished play must leave that counter at one.
 */
#include "bilanrecapitulatif.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "desktopsetup.h"
#include "flow.h"
#include "handoff.h"
#include "keyfile.h"
#include "modalwatch.h"
#include "picturebox.h"
#include "playerfixture.h"
#include "programexit.h"
#include "quivet.h"
#include "recorders.h"
#include "resultsrecord.h"
#include "scopedscale.h"
#include "services.h"
#include "testmain.h"
#include "twipsstage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTimer>

namespace {

// Keys start with the screen number, then the zone number. On screen 1 zones 1 and 3 are to find
// and zone 2 is a wrong one; on screen 2 both zones are to find. The click orders, scores and
// record lines in the tests rest on this layout.
const char *kExercise = "[TITRE]Les animaux de la ferme\r\n"
                        "[DISCIPLINE]Lecture\r\n"
                        "[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"
                        "[01_FOND]ferme.jpg\r\n"
                        "[01_CONSIGNE_ORALE]vaches.wav\r\n"
                        "[01_CONSIGNE_ECRITE]Montre les vaches\r\n"
                        "[01_CONSIGNE_COULEUR]12\r\n[01_CONSIGNE_TAILLE]14\r\n[01_CONSIGNE_X]"
                        "300\r\n[01_CONSIGNE_Y]150\r\n"
                        "[01_BTN_QUIT]8900|6500|555|555\r\n"
                        "[01_NB_ZONES]3\r\n"
                        "[01_01_ZONE_X]600\r\n[01_01_ZONE_Y]900\r\n[01_01_ZONE_L]1500\r\n[01_01_"
                        "ZONE_H]1200\r\n[01_01_ZONE_GAGNE]1\r\n"
                        "[01_02_ZONE_X]3000\r\n[01_02_ZONE_Y]900\r\n[01_02_ZONE_L]1500\r\n[01_02_"
                        "ZONE_H]1200\r\n[01_02_ZONE_GAGNE]0\r\n"
                        "[01_03_ZONE_X]6000\r\n[01_03_ZONE_Y]3000\r\n[01_03_ZONE_L]1500\r\n[01_03_"
                        "ZONE_H]1200\r\n[01_03_ZONE_GAGNE]1\r\n"
                        "[02_FOND]mer.jpg\r\n"
                        "[02_NB_ZONES]2\r\n"
                        "[02_01_ZONE_X]600\r\n[02_01_ZONE_Y]900\r\n[02_01_ZONE_L]1500\r\n[02_01_"
                        "ZONE_H]1200\r\n[02_01_ZONE_GAGNE]1\r\n"
                        "[02_02_ZONE_X]5000\r\n[02_02_ZONE_Y]900\r\n[02_02_ZONE_L]1500\r\n[02_02_"
                        "ZONE_H]1200\r\n[02_02_ZONE_GAGNE]1\r\n";

} // namespace

class TestQuivet : public QObject {
    Q_OBJECT

    PlayerFixture fixture_{QStringLiteral("QUIVET.EXE")};
    // Bound to the fixture's own state, so fixture_ has to stay declared above it: members are
    // built in the order of declaration.
    PlayerState &state_ = fixture_.state;
    ScopedScale scale_{1.0};
    RecordingSoundChannel *sound_ = nullptr;
    int ended_ = 0;

    void clickBeside(Quivet &quivet) {
        // Five pixels in from the left is short of the first zone, which starts at 600 twips on
        // both screens. The height is read at the time of the click, so the point follows the
        // window's size.
        QTest::mouseClick(quivet.Support_Fond, Qt::LeftButton, {},
                          QPoint(5, quivet.Support_Fond->height() - 5));
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        fixture_.addPicture(QStringLiteral("ferme.jpg"));
        fixture_.addPicture(QStringLiteral("mer.jpg"));
        fixture_.addSound(QStringLiteral("vaches.wav"));
        fixture_.addPartie(QStringLiteral("ferme.dat"), kExercise);
        // Ending the program becomes a count here, so the tests can carry on after a play and tell
        // one exit from two.
        ProgramExit::setAction([this] { ++ended_; });
    }

    void init() {
        // The blinks and pauses of a player take seconds at the real tick.
        sound_ = fixture_.startTest();
        // The exit action is installed once for the suite, so without this reset one test's count
        // would carry into the next.
        ended_ = 0;
    }

    void aWholeExerciseInChoiceMode() {
        state_.threshold = -1;
        // One empty answer is queued. takeFirst() needs a list that is not empty, so the player
        // may call this function once.
        QStringList answers{QString()};
        Quivet quivet(state_, [&answers] { return answers.takeFirst(); });
        quivet.resize(800, 600);
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("ferme.dat"));

        QCOMPARE(quivet.currentScreen(), 1);
        QCOMPARE(sound_->played.last(), state_.partiesFolder + QStringLiteral("vaches.wav"));
        QVERIFY(quivet.Etiqu_consigne->isVisible());
        QCOMPARE(quivet.Etiqu_consigne->text(), QStringLiteral("Montre les vaches"));
        QCOMPARE(TwipsStage::twipsOf(quivet.Etiqu_consigne).topLeft(), QPoint(300, 150));
        // The exercise gives a position but no size for the instruction, and text sizes vary with
        // the fonts, so lower bounds are checked here.
        QVERIFY(quivet.Etiqu_consigne->width() > 100 && quivet.Etiqu_consigne->height() > 10);
        QCOMPARE(quivet.Etiqu_consigne->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(TwipsStage::twipsOf(quivet.Zone_quitter), QRect(8900, 6500, 555, 555));
        QCOMPARE(TwipsStage::twipsOf(quivet.bouton[3]), QRect(6000, 3000, 1500, 1200));
        QCOMPARE(quivet.Support_Fond->cursor().shape(), Qt::ArrowCursor);

        // A click on the written instruction says it again; it is no click beside.
        sound_->played.clear();
        PlayerFixture::click(quivet, quivet.Etiqu_consigne);
        // The whole list is compared, so one more sound, such as that of a click beside, would
        // fail here.
        QCOMPARE(sound_->played, QStringList{state_.partiesFolder + QStringLiteral("vaches.wav")});
        clickBeside(quivet);
        // Screen 1 holds a wrong zone, so a click beside the zones is no error there: it plays
        // pointe.wav and gets its own line in the record.
        QCOMPARE(sound_->played.last(), state_.ressourcFolder + QStringLiteral("pointe.wav"));
        PlayerFixture::click(quivet, quivet.bouton[2]);
        QCOMPARE(sound_->played.last(), state_.ressourcFolder + QStringLiteral("loupe.wav"));
        QVERIFY(quivet.repere_perduD[2]->isVisible() && quivet.repere_perduG[2]->isVisible());
        PlayerFixture::click(quivet, quivet.bouton[1]);
        QVERIFY(quivet.repere_gagne[1]->isVisible());
        QCOMPARE(quivet.currentScreen(), 1);
        PlayerFixture::click(quivet, quivet.bouton[3]);
        QCOMPARE(quivet.currentScreen(), 2);
        // Screen 2: every zone is to find, so a click beside them is a miss.
        QCOMPARE(sound_->played.last(), state_.ressourcFolder + QStringLiteral("magie2.wav"));
        clickBeside(quivet);
        QCOMPARE(sound_->played.last(), state_.ressourcFolder + QStringLiteral("loupe.wav"));
        PlayerFixture::click(quivet, quivet.bouton[1]);

        QString shown;
        // The watch is set before the last click because the results window opens during that
        // click. The record is copied out while the window is open, for the checks made after it
        // has closed.
        const auto watch1 = onModal<BilanRecapitulatif>([&shown](BilanRecapitulatif *window) {
            shown = window->record();
            QCOMPARE(window->windowTitle(), QStringLiteral("Bilan - Pointe les éléments"));
            QTest::mouseClick(window->btn_terminer, Qt::LeftButton);
        });
        PlayerFixture::click(quivet, quivet.bouton[2]);

        // Each check takes its line off the front, so the final comparison proves that no further
        // line was written. The empty string left over comes from the record's closing line break.
        QStringList lines = shown.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Lecture - Les animaux de la ferme"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        QCOMPARE(lines.takeFirst(),
                 QStringLiteral("$[R]Ecran n°1 : 1 échec et 2 réussites parmi 3 zones."));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Erreur sur : 02"));
        QCOMPARE(lines.takeFirst(), QStringLiteral("  ===> Nombre de clics hors zone : 1"));
        QCOMPARE(lines.takeFirst(), QString(50, u'-'));
        // The click beside is the one error of this screen, so no line for clicks outside the
        // zones follows.
        QCOMPARE(lines.takeFirst(),
                 QStringLiteral("$[R]Ecran n°2 : 1 échec et 2 réussites parmi 2 zones."));
        QCOMPARE(lines.takeFirst(), QString(50, u'='));
        QVERIFY(lines.takeFirst().startsWith(QStringLiteral("Durée : 00:")));
        // Both screens score 50 with one error each; the mean of 50 is written as 5 out of 10.
        QCOMPARE(lines.takeFirst(), QStringLiteral("$[A]Score : 5/10"));
        QCOMPARE(lines, QStringList{QString()});
        // Screens of 50 and 50: the average goes to the companion game's file.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("050"));
        QCOMPARE(ended_, 1);
    }

    void gameModeWinsAndLoses_data() {
        // Column types have to match the QFETCH types. A bare literal is stored as a QString,
        // which is why the values of the last column are wrapped in QByteArray.
        QTest::addColumn<int>("threshold");
        QTest::addColumn<bool>("trap");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QByteArray>("vosk");
        QTest::addRow("won against the default threshold")
            << 0 << false << "Réussite : 100%" << QByteArray("ok\r\n");
        // The wrong zone brings screen 1 down to 50 and screen 2 scores 100: the mean of 75 is
        // below 80.
        QTest::addRow("75 lost against 80")
            << 80 << true << "Réussite : 75%" << QByteArray("quit\r\n");
    }
    void gameModeWinsAndLoses() {
        QFETCH(int, threshold);
        QFETCH(bool, trap);
        QFETCH(QString, score);
        QFETCH(QByteArray, vosk);
        state_.threshold = threshold;
        Quivet quivet(state_, [] { return QString(); });
        quivet.resize(800, 600);
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("ferme.dat"));
        // The wrong zone has to be clicked before screen 1 is finished, because the same button
        // stands for a zone to find on screen 2.
        if (trap) {
            PlayerFixture::click(quivet, quivet.bouton[2]);
        }
        PlayerFixture::click(quivet, quivet.bouton[1]);
        PlayerFixture::click(quivet, quivet.bouton[3]);
        PlayerFixture::click(quivet, quivet.bouton[1]);
        PlayerFixture::click(quivet, quivet.bouton[2]);
        QCOMPARE(quivet.Etiqu_score->text(), score);
        QCOMPARE(PlayerFixture::vosk(), QString::fromLatin1(vosk));
        QCOMPARE(ended_, 1);
    }

    // Once the last screen is done, or the exercise left, Escape asks nothing more:
    // the answer to the companion game stands, and the program ends on time.
    void nothingIsAbandonedOnceTheExerciseHasEnded_data() {
        QTest::addColumn<bool>("leftFirst");
        QTest::addColumn<QString>("vosk");
        QTest::addRow("won") << false << "ok\r\n";
        QTest::addRow("left") << true << "quit\r\n";
    }
    void nothingIsAbandonedOnceTheExerciseHasEnded() {
        QFETCH(bool, leftFirst);
        QFETCH(QString, vosk);
        Flow::setTickMs(5);
        state_.threshold = 0;
        Quivet quivet(state_, [] { return QString(); });
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("ferme.dat"));
        int asked = 0;
        // Any question that opens is answered "oui", as a child who presses on would.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&asked] {
            // The question holds up the key press that opened it, so the answer has to come from a
            // timer running in the question's own event loop. The cast leaves other modal windows
            // alone.
            if (auto *question = qobject_cast<conf_ab *>(QApplication::activeModalWidget())) {
                ++asked;
                QTest::mouseClick(question->Etiqu_abandonner, Qt::LeftButton);
            }
        });
        answer.start(5);
        if (leftFirst) {
            QTest::keyClick(&quivet, Qt::Key_Escape);
            QCOMPARE(asked, 1);
        } else {
            PlayerFixture::click(quivet, quivet.bouton[1]);
            PlayerFixture::click(quivet, quivet.bouton[3]);
            PlayerFixture::click(quivet, quivet.bouton[1]);
            // A plain mouse click returns while the closing pauses still run; the key presses
            // below have to fall inside those pauses.
            QTest::mouseClick(quivet.bouton[2], Qt::LeftButton);
            QTRY_COMPARE(quivet.currentScreen(), 11);
        }
        // In the end's pauses: Escape, again and again.
        for (int press = 0; press < 5 && quivet.isWaiting(); ++press) {
            QTest::keyClick(&quivet, Qt::Key_Escape);
            QTest::qWait(20);
        }
        PlayerFixture::settle(quivet);
        QCOMPARE(asked, leftFirst ? 1 : 0);
        QCOMPARE(PlayerFixture::vosk(), vosk);
        // An abandon accepted too late would replace the 100 of a won exercise with the 0 of an
        // interrupted one.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 leftFirst ? QStringLiteral("0") : QStringLiteral("100"));
        QCOMPARE(ended_, 1);
    }

    // Whatever the child clicks during the pause at the end of a screen, the play
    // goes on as without it.
    void aClickDuringThePauseChangesNothing_data() {
        QTest::addColumn<QString>("target");
        for (const char *target :
             {"bouton(2)", "bouton(3)", "Support_Fond", "Etiqu_consigne", "Zone_expliquer"}) {
            QTest::addRow("%s", target) << target;
        }
    }
    void aClickDuringThePauseChangesNothing() {
        QFETCH(QString, target);
        // 20 ticks of 5 ms between the screens.
        Flow::setTickMs(5);
        state_.threshold = 0;
        bool clickedInAPause = false;
        // Plays the exercise to its end and returns the outcome as strings to compare. If extra
        // names a widget, that widget gets one more click during the pause after screen 1.
        const auto play = [&](const QString &extra) -> QStringList {
            ended_ = 0;
            Quivet quivet(state_, [] { return QString(); });
            quivet.show();
            quivet.DemarreExercice(QStringLiteral("ferme.dat"));
            PlayerFixture::click(quivet, quivet.bouton[1]);
            QTest::mouseClick(quivet.bouton[3], Qt::LeftButton);
            if (!extra.isEmpty()) {
                // The pause lasts 20 ticks of 5 ms, 100 ms in all, so a click after 40 ms falls
                // inside it.
                QTest::qWait(40);
                // Checked after the play: if the pause were already over at the click, equal
                // outcomes would prove nothing.
                clickedInAPause = quivet.isWaiting() && quivet.currentScreen() == 1;
                QTest::mouseClick(quivet.findChild<QWidget *>(extra), Qt::LeftButton, {},
                                  QPoint(2, 2));
            }
            PlayerFixture::settle(quivet);
            PlayerFixture::click(quivet, quivet.bouton[1]);
            PlayerFixture::click(quivet, quivet.bouton[2]);
            return PlayerFixture::outcome(quivet,
                                          {quivet.Etiqu_score->text(), QString::number(ended_)});
        };
        const QStringList withClick = play(target);
        QVERIFY(clickedInAPause);
        static const QStringList without = play({});
        QCOMPARE(withClick, without);
        // Two plays that went wrong alike would compare equal, so the rate itself is checked too.
        QVERIFY(without.contains(QStringLiteral("Réussite : 100%")));
    }

    void aFoundZoneBlinksWhileTheChildGoesOn() {
        Flow::setTickMs(30);
        state_.threshold = -1;
        Quivet quivet(state_, [] { return QString(); });
        quivet.resize(800, 600);
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("ferme.dat"));
        // The second zone is answered while the first one's frame blinks.
        QTest::mouseClick(quivet.bouton[1], Qt::LeftButton);
        // Zone 3 is still to find, so the blinking of zone 1 must not start a pause.
        QVERIFY(!quivet.isWaiting());
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(quivet.bouton[3], Qt::LeftButton);
        QCOMPARE(quivet.model().state(3), ZoneState::Found);
        // The screen is done: its frame blinks during the pause of 20 ticks.
        QVERIFY(quivet.isWaiting());
        QTRY_VERIFY(quivet.repere_gagne[3]->isHidden());
        QTRY_VERIFY(quivet.repere_gagne[3]->isVisible());
        PlayerFixture::settle(quivet);
        // 20 ticks of 30 ms make 600 ms; one tick of tolerance lowers the limit to 570 ms.
        QVERIFY2(clock.elapsed() >= 20 * 30 - 30, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(quivet.currentScreen(), 2);
        QVERIFY(quivet.repere_gagne[3]->isHidden());
        // Both zones counted once, as found.
        QVERIFY(quivet.record().contains(QStringLiteral("Ecran n°1")));
        QVERIFY(!quivet.record().contains(QStringLiteral("échec")));
    }

    // While the child works on a screen, the next screen's background is decoded: it
    // shows without its file being read again. Its spoken instruction is prepared.
    void theNextScreenIsDecodedWhileAScreenIsPlayed() {
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        fixture_.addPicture(QStringLiteral("plage.jpg"), QSize(520, 240));
        // Screen 2 of the shared exercise has no spoken instruction, so one is slipped in before
        // its zone count, along with the new background.
        fixture_.addPartie(
            QStringLiteral("plage.dat"),
            QByteArray(kExercise)
                .replace("mer.jpg", "plage.jpg")
                .replace("[02_NB_ZONES]", "[02_CONSIGNE_ORALE]vagues.wav\r\n[02_NB_ZONES]"));
        state_.threshold = -1;
        Quivet quivet(state_, [] { return QString(); });
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("plage.dat"));
        QVERIFY(sound_->prepared.contains(state_.partiesFolder + QStringLiteral("vaches.wav")));
        QVERIFY(sound_->prepared.contains(state_.partiesFolder + QStringLiteral("vagues.wav")));
        QTest::qWait(500);
        // With the file gone a second read would fail, so the picture shown on screen 2 has to
        // come from the decoding done during screen 1.
        QVERIFY(QFile::remove(state_.partiesFolder + QStringLiteral("plage.jpg")));
        PlayerFixture::click(quivet, quivet.bouton[1]);
        PlayerFixture::click(quivet, quivet.bouton[3]);
        QCOMPARE(quivet.currentScreen(), 2);
        QVERIFY(dialogs->warnings.isEmpty());
        QCOMPARE(quivet.Support_Fond->pixmap().size(), QSize(520, 240));
    }

    void abandonAsksAndRecordsTheInterruption() {
        state_.threshold = -1;
        QStringList answers{QString()};
        Quivet quivet(state_, [&answers] { return answers.takeFirst(); });
        quivet.resize(800, 600);
        quivet.show();
        quivet.DemarreExercice(QStringLiteral("ferme.dat"));
        // The question is turned down first, and the exercise must then stand as before: same
        // screen, zones still visible.
        const auto watch2 = onModal<conf_ab>(
            [](conf_ab *question) { QTest::mouseClick(question->Etiqu_annuler, Qt::LeftButton); });
        QTest::keyClick(&quivet, Qt::Key_Escape);
        PlayerFixture::settle(quivet);
        QCOMPARE(quivet.currentScreen(), 1);
        QVERIFY(quivet.bouton[1]->isVisible());

        QString shown;
        const auto watch3 = onModal<conf_ab>([](conf_ab *question) {
            QTest::mouseClick(question->Etiqu_abandonner, Qt::LeftButton);
        });
        // Accepting the question leads on to the results window, so both watches must be in place
        // before the click that starts the chain. The note stays empty for an interrupted
        // exercise.
        const auto watch4 = onModal<BilanRecapitulatif>([&shown](BilanRecapitulatif *window) {
            shown = window->record();
            QCOMPARE(window->Etiqu_note->text(), QString());
            window->accept();
        });
        PlayerFixture::click(quivet, quivet.Zone_quitter);
        QVERIFY(shown.contains(QStringLiteral("$[R]Exercice interrompu !      Durée : 00:")));
        // An interrupted exercise hands over a plain 0, without the three digits of a finished one
        // such as 050.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("0"));
        QCOMPARE(ended_, 1);
    }
};

SUITE_TEST_MAIN(TestQuivet)
#include "tst_quivet.moc"
