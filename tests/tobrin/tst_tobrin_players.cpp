/*
 * Plays single challenges from the first throw of the die to their outcome, with the pointing
 * player as a real process. The suite's set-up starts the display and fills two shared folders,
 * one with the content and the exercises, the other with the programs Tobrin may start. Each test
 * then gets a temporary folder of its own and a fixed random seed. A row of data gives the game,
 * the threshold and the way the child plays; the test throws until a challenge opens, sends clicks
 * or Escape, then compares the square reached and the last line told.
 */
#include "die.h"
#include "fixtures.h"
#include "flow.h"
#include "handoff.h"
#include "keyfile.h"
#include "programexit.h"
#include "randomsource.h"
#include "recorders.h"
#include "services.h"
#include "testmain.h"
#include "textfile.h"
#include "tobringame.h"
#include "tobrinwindow.h"
#include "xdisplay.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Challenges played by the real pointing player, Quivet, started by Tobrin in game
// mode on an X display of the test's own, where the test clicks and presses keys
// as a child does.
class TestTobrinPlayers : public QObject {
    Q_OBJECT

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 1024;

    // Started once in initTestCase and shared by every row, as are the two folders below it; only
    // temp_ is renewed before each test.
    XDisplay display_;
    QTemporaryDir quivet_;
    QTemporaryDir players_;
    std::unique_ptr<QTemporaryDir> temp_;

    // A place of Quivet's picture area (twips from its top left) on the display:
    // the 640 x 480 area fills the screen's height or width, centred.
    static QPoint onScreen(int x, int y) {
        // The smaller ratio wins, so that the whole area fits: min(1280 / 640, 1024 / 480) =
        // min(2, 2.13) = 2. The picture is then 1280 x 960, which gives left = 0 and top = (1024 -
        // 960) / 2 = 32.
        const double scale = std::min(kWidth / 640.0, kHeight / 480.0);
        const double left = (kWidth - 640 * scale) / 2;
        const double top = (kHeight - 480 * scale) / 2;
        // Fifteen twips make one pixel of the 640 x 480 area: (7300, 3750) becomes 486.67 * 2 =
        // 973 across and 250 * 2 + 32 = 532 down, the cast dropping the fraction.
        return {static_cast<int>(left + x / 15.0 * scale),
                static_cast<int>(top + y / 15.0 * scale)};
    }
    // A one-screen exercise on the demo's farm picture with the zones given as
    // "x|y|width|height|winning".
    bool writeExercise(const QString &name, const QStringList &zones) {
        QString text = QStringLiteral("[TITRE]Défi\r\n[EXECUTABLE_ASSOCIE]QUIVET.EXE\r\n"
                                      "[ALEATOIRE]0\r\n[01_FOND]ferme1.jpg\r\n"
                                      "[01_CONSIGNE_ECRITE]Clique.\r\n[01_CONSIGNE_COULEUR]1\r\n"
                                      "[01_CONSIGNE_TAILLE]20\r\n[01_CONSIGNE_X]300\r\n"
                                      "[01_CONSIGNE_Y]150\r\n");
        text += QStringLiteral("[01_NB_ZONES]%1\r\n").arg(zones.size());
        for (int zone = 0; zone < zones.size(); ++zone) {
            // Each zone must hold all five fields, because the loop below indexes values by the
            // position of the key.
            const QStringList values = zones[zone].split(u'|');
            const QStringList keys = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("L"),
                                      QStringLiteral("H"), QStringLiteral("GAGNE")};
            for (int key = 0; key < keys.size(); ++key) {
                // The first zone of piege.dat starts with [01_01_ZONE_X]300: zones count from 1
                // and are padded to two digits.
                text += QStringLiteral("[01_%1_ZONE_%2]%3\r\n")
                            .arg(zone + 1, 2, 10, QLatin1Char('0'))
                            .arg(keys[key], values[key]);
            }
        }
        return TextFile::write(quivet_.filePath(QStringLiteral("parties/")) + name, text);
    }
    std::unique_ptr<TobrinWindow> makeWindow(const QString &settings) {
        auto window = std::make_unique<TobrinWindow>(
            TobrinSettings::parse(settings), temp_->path() + u'/', players_.path(), QPixmap());
        window->showOnScreen();
        return window;
    }
    // Callers use the result unchecked, so the window must hold a Die with this object name.
    static Die *die(TobrinWindow &window) { return window.findChild<Die *>(QStringLiteral("De")); }
    // Throws until Tobrin stands on a challenge and the player is started; the square.
    static int throwUntilAChallenge(TobrinWindow &window) {
        // Bounded, so that a game which never meets a challenge ends in -1 instead of hanging; the
        // caller accepts only a square above 0.
        for (int throws = 0; throws < 20; ++throws) {
            if (!QTest::qWaitFor([&] { return die(window)->isWaiting(); }, 5000)) {
                return -1;
            }
            // A throw made while Tobrin walks is ignored, which is why the die has to be waiting
            // before Space is pressed.
            QTest::keyClick(&window, Qt::Key_Space);
            // A throw ends either in a challenge or with the die back on a plain square. Testing
            // isInChallenge again tells the two apart, and a plain square leads to another throw.
            if (QTest::qWaitFor(
                    [&] { return window.game().isInChallenge() || die(window)->isWaiting(); },
                    5000) &&
                window.game().isInChallenge()) {
                return window.game().board().position();
            }
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase() {
        QString error;
        QVERIFY2(display_.start(kWidth, kHeight, &error), qPrintable(error));
        display_.useForChildren();
        // Quivet's content: the demo's, with the test's own exercises beside.
        const QDir demo(QStringLiteral(DEMO_ROOT "/quivet"));
        QDirIterator files(demo.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString source = files.next();
            // QFile::copy does not create missing directories, so the sub-folders are made first.
            // Working on a copy keeps the exercises written below out of the demo's own folder.
            const QString target = quivet_.filePath(demo.relativeFilePath(source));
            QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
            QVERIFY(QFile::copy(source, target));
        }
        qputenv("QUIVET_DIR", QFile::encodeName(quivet_.path()));
        // One zone over the whole picture; a trap on the left and the zone to find
        // on the right.
        QVERIFY(writeExercise(QStringLiteral("partout.dat"), {QStringLiteral("0|0|9600|7200|1")}));
        // The zones span 300 to 4300 and 5300 to 9300 twips across, and 1500 to 6000 down. The
        // test clicks their centres, (2300, 3750) and (7300, 3750), so moving a zone means moving
        // those points too.
        QVERIFY(
            writeExercise(QStringLiteral("piege.dat"), {QStringLiteral("300|1500|4000|4500|0"),
                                                        QStringLiteral("5300|1500|4000|4500|1")}));
        QVERIFY(
            QFile::link(QStringLiteral(QUIVET_EXE), players_.filePath(QStringLiteral("quivet"))));
        // The file exists and may be executed, but its interpreter does not exist: the failure
        // comes from the start itself, not from a missing program.
        const QString broken = players_.filePath(QStringLiteral("kestrin"));
        QVERIFY(Fixtures::writeFile(broken, "#!/no/such/interpreter\n"));
        QVERIFY(QFile::setPermissions(broken, QFile::ReadOwner | QFile::ExeOwner));
    }
    void init() {
        Fixtures::freshTempFolder(temp_);
        Services::setSound(std::make_unique<RecordingSoundChannel>());
        Services::setSpeech(std::make_unique<RecordingSpeech>());
        Services::setProcesses(std::make_unique<ChildProcessLauncher>());
        // A fixed seed repeats the same throws in each run, and the short tick keeps the walks
        // brief. Both outlive a test, so cleanup() puts them back.
        Services::random().setFixedSeed(11);
        Flow::setTickMs(2);
    }
    void cleanup() {
        Services::random().setFixedSeed(std::nullopt);
        Flow::setTickMs(30);
    }

    void theChildsPlayDecides_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<QString>("play");
        QTest::addColumn<int>("moved");
        QTest::addRow("found: a success moves Tobrin on")
            << "Quivet partout.dat" << 65 << "found" << TobrinGame::kBonus;
        // The threshold of 100 leaves no room for a mistake: one click on the trap is enough to
        // lose, even though the right zone is found afterwards.
        QTest::addRow("a trap first: below the threshold, Tobrin stays")
            << "Quivet piege.dat" << 100 << "trap" << 0;
        QTest::addRow("an abandon: Tobrin stays") << "Quivet piege.dat" << 65 << "abandon" << 0;
        QTest::addRow("a player that cannot start: told, and Tobrin stays")
            << "Kestrin formes.dat" << 65 << "none" << 0;
    }
    void theChildsPlayDecides() {
        QFETCH(QString, game);
        QFETCH(int, threshold);
        QFETCH(QString, play);
        QFETCH(int, moved);
        // An earlier game's success, left behind: it is never this challenge's answer.
        QVERIFY(TextFile::write(Handoff::voskPath(), QStringLiteral("ok\r\n")));
        // A challenge every two squares is met within a few throws, and 60 squares leave room for
        // the bonus before the end of the path.
        const auto window = makeWindow(QStringLiteral("[CASES]60\r\n[DEFI_TOUTES]2\r\n[SEUIL]%1\r\n"
                                                      "[JEU_01]%2\r\n")
                                           .arg(threshold)
                                           .arg(game));
        QStringList told;
        connect(&window->game(), &TobrinGame::told, this,
                [&told](const QString &line) { told.append(line); });
        const int square = throwUntilAChallenge(*window);
        QVERIFY(square > 0);
        if (play != QLatin1String("none")) {
            QVERIFY2(display_.waitForWindow(QStringLiteral("Quivet"), 20000),
                     "Quivet never showed");
        }
        const QPoint left = onScreen(2300, 3750);
        const QPoint right = onScreen(7300, 3750);
        QElapsedTimer playing;
        playing.start();
        // The input is repeated every 400 ms because a click may come before the exercise is ready
        // to take it. With "none" nothing is sent and the loop only waits for the challenge to
        // close.
        while (window->game().isInChallenge() && playing.elapsed() < 60000) {
            if (play == QLatin1String("found")) {
                display_.click(right.x(), right.y());
            } else if (play == QLatin1String("trap")) {
                // The trap until it has surely been taken, then the zone to find.
                const QPoint place = playing.elapsed() < 4000 ? left : right;
                display_.click(place.x(), place.y());
            } else if (play == QLatin1String("abandon")) {
                display_.key(QStringLiteral("quivet"), QStringLiteral("Escape"));
            }
            // qWait keeps Tobrin's event loop running, so the game can notice that the player has
            // ended.
            QTest::qWait(400);
        }
        QVERIFY2(!window->game().isInChallenge(), "the challenge never ended");
        // The position is compared only once the die is back, when any walk that follows the
        // challenge is over.
        QVERIFY(QTest::qWaitFor([&] { return die(*window)->isWaiting(); }, 10000));
        QCOMPARE(window->game().board().position(), square + moved);
        QVERIFY(!QFile::exists(Handoff::voskPath()));
        if (play == QLatin1String("none")) {
            QVERIFY2(told.last().startsWith(QStringLiteral("Kestrin n'a pas pu démarrer")),
                     qPrintable(told.last()));
            // The only game of the settings could not start and was withdrawn, which leaves the
            // list empty.
            QVERIFY(window->game().games().isEmpty());
        } else {
            QVERIFY(told.last().startsWith(QStringLiteral("Quivet : défi")));
        }
    }
};

SUITE_TEST_MAIN(TestTobrinPlayers)
#include "tst_tobrin_players.moc"
