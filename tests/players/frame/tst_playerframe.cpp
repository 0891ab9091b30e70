/*
 * Runs the player windows listed by SUITE_PLAYERS through what they have in common, from the
 * refusal of an exercise to the abandon and the placing of zones. Data rows carry a player's name
 * and the function that makes it; start() writes the exercise, builds the window and launches it.
 * Results are read from the recorded dialogs and sounds, the player's record and the hand-off
 * files. The threshold is set before start(): -1 is the choice mode, where another exercise is
 * asked for, and 50 the game mode, where the companion game is answered through vosk.dat.
 */
#include "bilanrecapitulatif.h"
#include "brokenexercises.h"
#include "clicklabel.h"
#include "conf_ab.h"
#include "desktopsetup.h"
#include "fulldisk.h"
#include "handoff.h"
#include "keyfile.h"
#include "modalwatch.h"
#include "playerfixture.h"
#include "programexit.h"
#include "suiteplayerwindows.h"
#include "testmain.h"
#include "textfile.h"
#include "twipsstage.h"

#include <functional>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

using Make = std::function<std::unique_ptr<PlayerWindow>(PlayerState &, PlayerWindow::Chooser)>;

// What each player of the list plays here: an exercise of one screen with one item to
// handle, and one that the player refuses with the start of its message.
struct Sample {
    // Both texts hold only the lines of screen 01: start() puts the title and the discipline
    // before them.
    QByteArray oneScreen;
    QByteArray refused;
    // Searched for inside the warning, which also names the file, so it need not be the whole
    // message.
    QString why;
};

// The refused texts break a limit on the number of elements. Tamsor's is a product, 5 lines of 6
// columns making 30 cells against 25; Zalmon's 27 is just one above its 26; Quivet's 0 leaves
// nothing to find.
const QMap<QString, Sample> &samples() {
    static const QMap<QString, Sample> kSamples = {
        {QStringLiteral("Brindel"),
         {"[01_FOND]fond.jpg\r\n[01_NB_ZONES]1\r\n[01_01_GAUCHE_XYLH]600|600|900|900\r\n"
          "[01_01_DROITE_XYLH]5000|600|900|900\r\n",
          "[01_FOND]fond.jpg\r\n[01_NB_ZONES]30\r\n",
          QStringLiteral(
              "L'écran 1 a 30 paires d'éléments à relier : Brindel n'en montre que 25.")}},
        {QStringLiteral("Tamsor"),
         {"[01_FOND]fond.jpg\r\n[01_PHOTO]piece.png\r\n[01_NB_COL]1\r\n[01_NB_LIGN]1\r\n"
          "[01_ZONE_ORIGINE]7000|5000|900|900\r\n[01_00_VUE_TYPE]Active\r\n"
          "[01_00_VUE_X]600\r\n[01_00_VUE_Y]600\r\n",
          "[01_FOND]fond.jpg\r\n[01_NB_COL]6\r\n[01_NB_LIGN]5\r\n",
          QStringLiteral("L'écran 1 coupe sa photo en 30 cases (5 lignes de 6) : Tamsor n'en "
                         "montre que 25.")}},
        {QStringLiteral("Quivet"),
         {"[01_FOND]fond.jpg\r\n[01_NB_ZONES]1\r\n[01_01_ZONE_X]600\r\n[01_01_ZONE_Y]600\r\n"
          "[01_01_ZONE_L]900\r\n[01_01_ZONE_H]900\r\n[01_01_ZONE_GAGNE]1\r\n",
          "[01_FOND]fond.jpg\r\n[01_NB_ZONES]0\r\n",
          QStringLiteral("l'écran 1 n'a aucune zone à trouver")}},
        {QStringLiteral("Zalmon"),
         {"[01_FOND]fond.jpg\r\n[01_NB_ZONES]1\r\n[01_01_VUE_FICHIER]piece.png\r\n"
          "[01_01_VUE_TYPE]Active\r\n[01_01_VUE_X]600\r\n[01_01_VUE_Y]600\r\n"
          "[01_01_ORIGINE_X]3000\r\n[01_01_ORIGINE_Y]3000\r\n",
          "[01_FOND]fond.jpg\r\n[01_NB_ZONES]27\r\n",
          QStringLiteral("L'écran 1 a 27 éléments : Zalmon n'en montre que 26.")}},
        {QStringLiteral("Kestrin"),
         {"[01_FOND]fond.jpg\r\n[01_NB_ZONES]1\r\n[01_ORIGINE]600|600|975|915\r\n"
          "[01_01_VUE_FICHIER]piece.png\r\n[01_01_VUE_TYPE]image\r\n[01_01_VUE_X]3000\r\n"
          "[01_01_VUE_Y]3000\r\n",
          "[01_FOND]fond.jpg\r\n[01_NB_ZONES]30\r\n",
          QStringLiteral("L'écran 1 a 30 éléments : Kestrin n'en montre que 26.")}},
    };
    return kSamples;
}

// The players of the list, each with the window that makes it.
QList<std::pair<QString, Make>> players() {
    // SUITE_PLAYERS calls the macro once for each player, and only its first argument is used
    // here: as text for the name and as the type to build. A player added to that list is
    // therefore tested here without a change to this function, but it needs an entry in samples().
    QList<std::pair<QString, Make>> made;
#define SUITE_PLAYER_MAKE(Class, Exercise, program, variable)                                      \
    made.append({QStringLiteral(#Class), [](PlayerState &state, PlayerWindow::Chooser chooser) {   \
                     return std::unique_ptr<PlayerWindow>(new Class(state, std::move(chooser)));   \
                 }});
    SUITE_PLAYERS(SUITE_PLAYER_MAKE)
#undef SUITE_PLAYER_MAKE
    return made;
}

} // namespace

// Lets a std::function travel through addColumn and QFETCH. It has to stand outside the anonymous
// namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Make)

// What the frame does the same way for every player: a refused exercise, an exercise
// without screens, the abandon asked by Escape, and the zones it places.
class TestPlayerFrame : public QObject {
    Q_OBJECT

    PlayerFixture fixture_{QString()};
    // A reference into fixture_, which must stay declared first because members are initialised in
    // the order of their declaration.
    PlayerState &state_ = fixture_.state;
    // Given anew by init() for each data row and not owned here.
    RecordingSoundChannel *sound_ = nullptr;
    // A count rather than a flag, so that a player ending twice is noticed.
    int ended_ = 0;

    static void addPlayers() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Make>("make");
        for (const auto &[name, make] : players()) {
            QTest::newRow(qPrintable(name)) << name << make;
        }
    }
    // The exercise must be on disk before DemarreExercice reads it. The chooser takes one answer
    // from the list at each call and gives an empty one, which means leaving, when none is left; a
    // test can thus tell from an emptied list that the child was asked. The list is held by
    // pointer, so it must outlive the player: callers declare it first.
    std::unique_ptr<PlayerWindow> start(const QString &name, const Make &make,
                                        const QByteArray &text, QStringList *answers) {
        state_.executable = PlayerState::executableOf(name);
        fixture_.addPartie(QStringLiteral("exercice.dat"),
                           "[TITRE]Un exercice\r\n[DISCIPLINE]Essai\r\n" + text);
        std::unique_ptr<PlayerWindow> player = make(
            state_, [answers] { return answers->isEmpty() ? QString() : answers->takeFirst(); });
        player->resize(800, 600);
        player->show();
        player->DemarreExercice(QStringLiteral("exercice.dat"));
        return player;
    }

private Q_SLOTS:
    void initTestCase() {
        DesktopSetup::prepare(*qApp);
        fixture_.addPicture(QStringLiteral("fond.jpg"));
        fixture_.addPicture(QStringLiteral("piece.png"), QSize(60, 60));
        fixture_.addPicture(QStringLiteral("fond.png"));
        // Counting replaces the real exit, so the test program goes on after a player has ended.
        ProgramExit::setAction([this] { ++ended_; });
    }
    void init() {
        sound_ = fixture_.startTest();
        ended_ = 0;
    }

    // Reading a missing name from the const map gives an empty Sample without any error, so the
    // other tests would play an exercise without screens. This one names the player that lacks its
    // entry.
    void everyPlayerHasItsSample() {
        for (const auto &[name, make] : players()) {
            QVERIFY2(samples().contains(name), qPrintable(name));
        }
    }

    void aRefusedExerciseIsNamedAndTheChildChoosesAgain_data() { addPlayers(); }
    void aRefusedExerciseIsNamedAndTheChildChoosesAgain() {
        QFETCH(QString, name);
        QFETCH(Make, make);
        // The const map returns a copy here, which the reference keeps alive until the end of the
        // function.
        const Sample &sample = samples()[name];
        for (const bool game : {false, true}) {
            // init() runs once per row, not per mode, so what the first pass left (the count, the
            // answer to the game, the recorded warnings) is cleared by hand.
            ended_ = 0;
            QFile::remove(Handoff::voskPath());
            auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
            state_.threshold = game ? 50 : -1;
            // One empty answer is ready: choice mode uses it up, game mode must leave it there.
            QStringList answers{QString()};
            const auto player = start(name, make, sample.refused, &answers);
            QCOMPARE(dialogs->warnings.size(), 1);
            const QString warning = dialogs->warnings.first().text;
            QVERIFY2(warning.contains(QStringLiteral("exercice.dat")), qPrintable(warning));
            QVERIFY2(warning.contains(sample.why), qPrintable(warning));
            // In choice mode the child chose again, and left; in game mode the
            // companion game hears that nothing was won.
            QCOMPARE(answers.isEmpty(), !game);
            if (game) {
                QCOMPARE(PlayerFixture::vosk(), QStringLiteral("quit\r\n"));
            }
            // No score for what was not played.
            QVERIFY(!QFile::exists(Handoff::presentePath()));
            // Both modes end the program, once each.
            QCOMPARE(ended_, 1);
        }
    }

    // A teacher's mistake that would leave the child on a screen that cannot be
    // finished, or score what was not played: refused before any screen shows, with
    // the file, the key and what is wrong.
    void aBrokenExerciseIsRefusedBeforeAnyScreen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Make>("make");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("says");
        // The broken exercises know their player by name only, so the makers are looked up here.
        QMap<QString, Make> makers;
        for (const auto &[name, make] : players()) {
            makers.insert(name, make);
        }
        for (const BrokenExercise &broken : brokenExercises()) {
            const QString name = QLatin1String(broken.player);
            QTest::addRow("%s: %s", broken.player, broken.mistake)
                << name << makers.value(name) << broken.lines << broken.key << broken.says;
        }
    }
    void aBrokenExerciseIsRefusedBeforeAnyScreen() {
        QFETCH(QString, name);
        QFETCH(Make, make);
        QFETCH(QByteArray, lines);
        QFETCH(QString, key);
        QFETCH(QString, says);
        // An unknown player name gives an empty function, and calling that would throw.
        QVERIFY(make);
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        state_.threshold = -1;
        QStringList answers{QString()};
        const auto player = start(name, make, lines, &answers);
        QCOMPARE(dialogs->warnings.size(), 1);
        const QString warning = dialogs->warnings.first().text;
        QVERIFY2(warning.contains(QStringLiteral("exercice.dat")), qPrintable(warning));
        QVERIFY2(warning.contains(says), qPrintable(warning));
        // A row without a key is about the file as a whole, and the warning then says "Le fichier"
        // in place of a key.
        QVERIFY2(warning.contains(key.isEmpty() ? QStringLiteral("Le fichier") : key),
                 qPrintable(warning));
        // No screen was shown: nothing said, no picture, the child chose again.
        QCOMPARE(player->currentScreen(), 11);
        // The instruction and the background come with a screen, so silence and an empty picture
        // show that the refusal came before it.
        QVERIFY(sound_->played.isEmpty());
        QVERIFY(player->Support_Fond->pixmap().isNull());
        QVERIFY(answers.isEmpty());
        QVERIFY(!QFile::exists(Handoff::presentePath()));
    }

    // A spoken instruction that is a text, not a sound: the usual sound instead.
    void aSpokenInstructionThatIsNotASoundGivesTheUsualOne_data() { addPlayers(); }
    // The file exists and is called .wav, so neither its name nor its presence can give it away:
    // only its content tells that it is no sound.
    void aSpokenInstructionThatIsNotASoundGivesTheUsualOne() {
        QFETCH(QString, name);
        QFETCH(Make, make);
        fixture_.addPartie(QStringLiteral("consigne.wav"), "Clique sur le chat.\r\n");
        state_.threshold = -1;
        QStringList answers;
        // The added key belongs to screen 01 like the sample's lines, so it can simply go before
        // them.
        const auto player =
            start(name, make, "[01_CONSIGNE_ORALE]consigne.wav\r\n" + samples()[name].oneScreen,
                  &answers);
        QCOMPARE(player->currentScreen(), 1);
        QVERIFY(!sound_->played.isEmpty());
        // The first sound counts, since others may follow it.
        QCOMPARE(sound_->played.first(), state_.ressourcFolder + QStringLiteral("magie2.wav"));
    }

    void escapeAsksTheAbandonAndNoGoesOn_data() { addPlayers(); }
    void escapeAsksTheAbandonAndNoGoesOn() {
        QFETCH(QString, name);
        QFETCH(Make, make);
        state_.threshold = 50;
        QStringList answers;
        const auto player = start(name, make, samples()[name].oneScreen, &answers);
        QCOMPARE(player->currentScreen(), 1);
        PlayerFixture::settle(*player);
        // The screen gives no quit zone: Escape is the way out.
        QVERIFY(player->Zone_quitter->isHidden());
        {
            // The watch must be in place before the key is sent, because the question is modal and
            // holds keyClick until it is answered. The braces end this watch before the next one,
            // which answers the other way, is made.
            const auto no = onModal<conf_ab>([](conf_ab *question) {
                QTest::mouseClick(question->Etiqu_annuler, Qt::LeftButton);
            });
            QTest::keyClick(player.get(), Qt::Key_Escape);
        }
        PlayerFixture::settle(*player);
        QCOMPARE(player->currentScreen(), 1);
        // After a no, nothing may be left of the question: same screen, no line in the record, no
        // exit.
        QVERIFY(!player->record().contains(QStringLiteral("interrompu")));
        QCOMPARE(ended_, 0);
        {
            const auto yes = onModal<conf_ab>([](conf_ab *question) {
                QTest::mouseClick(question->Etiqu_abandonner, Qt::LeftButton);
            });
            QTest::keyClick(player.get(), Qt::Key_Escape);
        }
        PlayerFixture::settle(*player);
        QVERIFY(player->record().contains(QStringLiteral("$[R]Exercice interrompu !")));
        // An abandoned exercise was played, so it leaves a score of 0, whereas a refused one
        // leaves no score file at all.
        QCOMPARE(KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                 KeyFile::LitFichier(Handoff::presentePath())),
                 QStringLiteral("0"));
        QCOMPARE(PlayerFixture::vosk(), QStringLiteral("quit\r\n"));
        QCOMPARE(ended_, 1);
    }

    // The temporary folder fills up during the exercise: the companion game can only
    // read that it was not won, and no older score stands for it; the teacher is told.
    void aFullTemporaryFolderNeverPassesForAWin_data() { addPlayers(); }
    void aFullTemporaryFolderNeverPassesForAWin() {
        QFETCH(QString, name);
        QFETCH(Make, make);
        // Declared before the player, so it is destroyed after the window that works on it.
        const FullDisk disk;
        if (!disk.mounted()) {
            QSKIP("a small disk can only be mounted as root");
        }
        // A folder of the user's own on the small disk, as a temporary folder must be.
        const QString folder = disk.path(QStringLiteral("tmp"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner));
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder));
        // Makes sure that the hand-off files have really moved to the small disk before any of
        // them is written.
        QCOMPARE(Handoff::voskPath(), folder + QStringLiteral("/vosk.dat"));
        QFile::remove(Handoff::presentePath());
        // Leftovers of an earlier win, with a score of 065 and "ok". If the player only failed to
        // write, these would still be there and pass for its result.
        QVERIFY(TextFile::write(Handoff::presentePath(), QStringLiteral("[SCORE]065\r\n")));
        QVERIFY(TextFile::write(Handoff::voskPath(), QStringLiteral("ok\r\n")));
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        state_.threshold = 50;
        QStringList answers;
        const auto player = start(name, make, samples()[name].oneScreen, &answers);
        QCOMPARE(player->currentScreen(), 1);
        // The answer "quit" is already there once the exercise has started, written while there
        // was room. A later write that fails then leaves "not won" behind.
        QCOMPARE(PlayerFixture::vosk(), QStringLiteral("quit\r\n"));
        // Filled only now, because the start needs room for its own files.
        disk.fill();
        // Announced before Escape, which sets off the failing write; without that message the test
        // fails.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("écriture impossible.*PRESENTE")));
        {
            const auto yes = onModal<conf_ab>([](conf_ab *question) {
                QTest::mouseClick(question->Etiqu_abandonner, Qt::LeftButton);
            });
            QTest::keyClick(player.get(), Qt::Key_Escape);
        }
        PlayerFixture::settle(*player);
        // Both files are read while TMPDIR still points to the small disk, as their paths follow
        // it. The folder is then put back before the comparisons, since a failing one leaves the
        // function at once.
        const QString vosk = PlayerFixture::vosk();
        const QString score = KeyFile::LitCle(QStringLiteral("[SCORE]"),
                                              KeyFile::LitFichier(Handoff::presentePath()));
        qputenv("TMPDIR", previous);
        QCOMPARE(vosk, QStringLiteral("quit\r\n"));
        // What is left of the score file is not fixed, it may even be empty: it only must not be
        // the old 065.
        QVERIFY2(score != QLatin1String("065"), qPrintable(score));
        QVERIFY(!dialogs->warnings.isEmpty());
        QVERIFY(dialogs->warnings.first().text.contains(
            QStringLiteral("n'a pas pu être transmis au jeu")));
        QCOMPARE(ended_, 1);
    }

    // The value reads left, top, width and height, separated by bars.
    void placeZone_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QRect>("place");
        QTest::addRow("four numbers") << "100|200|300|400" << true << QRect(100, 200, 300, 400);
        // Zero width and height still count as shown: only an empty value hides the zone.
        QTest::addRow("missing numbers read 0") << "100|200" << true << QRect(100, 200, 0, 0);
        // A half goes to the even neighbour, so 10.5 gives 10 and 20.5 gives 20, where rounding up
        // would give 11 and 21.
        QTest::addRow("rounded half to even") << "10.5|20.5|30|40" << true << QRect(10, 20, 30, 40);
        QTest::addRow("empty hides") << "" << false << QRect();
    }
    void placeZone() {
        QFETCH(QString, value);
        QFETCH(bool, shown);
        QFETCH(QRect, place);
        QWidget parent;
        QLabel zone(&parent);
        // Shown beforehand, so that a hidden zone in the last row is the work of PlaceZone. The
        // parent itself never appears, which is why visibility is asked relative to it.
        zone.show();
        PlayerWindow::PlaceZone(&zone, value);
        QCOMPARE(zone.isVisibleTo(&parent), shown);
        if (shown) {
            // Compared in twips, the unit of the value, and not in the pixels of the label. A
            // hidden zone has no place to check.
            QCOMPARE(TwipsStage::twipsOf(&zone), place);
        }
    }
};

SUITE_TEST_MAIN(TestPlayerFrame)
#include "tst_playerframe.moc"
