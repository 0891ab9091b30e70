#include "board.h"
#include "die.h"
#include "fixtures.h"
#include "flow.h"
#include "handoff.h"
#include "programexit.h"
#include "randomsource.h"
#include "recorders.h"
#include "services.h"
#include "tempfolder.h"
#include "testmain.h"
#include "textfile.h"
#include "tobringame.h"
#include "tobrinwindow.h"
#include "villageboard.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// Whole games of Tobrin in its window, each challenge played by the stand-in
// player in a real process, as a child plays with the die and the keyboard.
class TestTobrinGame : public QObject {
    Q_OBJECT

    // One challenge as the game met it: the player, where Tobrin stood, where
    // the child's next throw found it.
    struct Met {
        QString player;
        int square = 0;
        int after = 0;
    };

    std::unique_ptr<QTemporaryDir> temp_;
    QTemporaryDir players_;
    int ended_ = 0;

    // Each player of the list is the stand-in, except those given as broken (a
    // program that cannot start).
    void makePlayers(const QStringList &broken) {
        for (const QString &program :
             {QStringLiteral("brindel"), QStringLiteral("tamsor"), QStringLiteral("quivet"),
              QStringLiteral("zalmon"), QStringLiteral("kestrin")}) {
            const QString path = players_.filePath(program);
            QFile::remove(path);
            if (broken.contains(program)) {
                QVERIFY(Fixtures::writeFile(path, "#!/no/such/interpreter\n"));
                QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner));
            } else {
                QVERIFY(QFile::link(QStringLiteral(TOBRIN_STANDIN), path));
            }
        }
    }
    std::unique_ptr<TobrinWindow> makeWindow(const QString &settings) {
        auto window = std::make_unique<TobrinWindow>(
            TobrinSettings::parse(settings), temp_->path() + u'/', players_.path(), QPixmap());
        window->resize(1280, 1024);
        window->showOnScreen();
        return window;
    }
    static Die *die(TobrinWindow &window) { return window.findChild<Die *>(QStringLiteral("De")); }
    static QString caption(TobrinWindow &window) {
        return window.findChild<QLabel *>(QStringLiteral("Legende"))->text();
    }
    // The child throws with Space until the end of the path; what each
    // challenge did.
    QList<Met> playToTheEnd(TobrinWindow &window) {
        QList<Met> met;
        TobrinGame &game = window.game();
        connect(&game, &TobrinGame::challengeStarted, this, [&] {
            met.append(
                {caption(window).section(u' ', 2, 2).chopped(1), game.board().position(), -1});
        });
        for (int throws = 0; throws < 200 && ended_ == 0; ++throws) {
            if (!QTest::qWaitFor([&] { return die(window)->isWaiting() || ended_ > 0; }, 10000)) {
                qWarning("the die never came back");
                return {};
            }
            if (!met.isEmpty() && met.last().after < 0) {
                met.last().after = game.board().position();
            }
            if (ended_ == 0) {
                QTest::keyClick(&window, Qt::Key_Space);
            }
        }
        return met;
    }

private Q_SLOTS:
    void init() {
        Fixtures::freshTempFolder(temp_);
        Flow::setTickMs(1);
        Services::setSound(std::make_unique<RecordingSoundChannel>());
        Services::setSpeech(std::make_unique<RecordingSpeech>());
        Services::setProcesses(std::make_unique<ChildProcessLauncher>());
        Services::random().setFixedSeed(7);
        ended_ = 0;
        ProgramExit::setAction([this] { ++ended_; });
    }
    void cleanup() {
        ProgramExit::setAction({});
        Services::random().setFixedSeed(std::nullopt);
        Flow::setTickMs(30);
    }

    void aWholePathToItsEnd() {
        makePlayers({QStringLiteral("kestrin")});
        // An earlier game's success must never count for this one.
        QVERIFY(TextFile::write(Handoff::voskPath(), QStringLiteral("ok\r\n")));
        const auto window = makeWindow(
            QStringLiteral("[SEUIL]70\r\n[CASES]40\r\n[DEFI_TOUTES]2\r\n[JEU_01]Brindel 85\r\n"
                           "[JEU_02]Kestrin 100\r\n[JEU_03]Quivet 40\r\n[JEU_04]Zalmon abandon\r\n"
                           "[JEU_05]Tamsor silent\r\n"));
        const QList<Met> met = playToTheEnd(*window);
        QCOMPARE(ended_, 1);
        QVERIFY(window->game().board().finished());
        // The end was celebrated before the game ended.
        QVERIFY(window->findChild<VillageBoard *>()->isCelebrating());
        QVERIFY2(met.size() >= 6, qPrintable(QString::number(met.size())));
        // The games come in their order; Kestrin, which cannot start, is left out
        // after its one try.
        const QStringList order = {QStringLiteral("Brindel"), QStringLiteral("Kestrin"),
                                   QStringLiteral("Quivet"),  QStringLiteral("Zalmon"),
                                   QStringLiteral("Tamsor"),  QStringLiteral("Brindel"),
                                   QStringLiteral("Quivet")};
        for (int index = 0; index < std::min<qsizetype>(met.size(), order.size()); ++index) {
            QCOMPARE(met[index].player, order[index]);
        }
        for (const Met &challenge : met) {
            // A success moves Tobrin two squares on; a loss, an abandon, no answer
            // or a player that cannot start leave it where it stood.
            const int expected = challenge.player == QLatin1String("Brindel")
                                     ? std::min(challenge.square + TobrinGame::kBonus, 39)
                                     : challenge.square;
            if (challenge.after >= 0) {
                QCOMPARE(challenge.after, expected);
            }
        }
        QCOMPARE(window->game().games().size(), 4);
        // The stand-in was started for every challenge but Kestrin's, with the threshold.
        const QStringList starts =
            QString::fromUtf8(TextFile::readBytes(DossierTemp() + QStringLiteral("standin.txt")))
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(starts.size(), met.size() - 1);
        QCOMPARE(starts.first(), QStringLiteral("brindel 85 70"));
        QVERIFY(!QFile::exists(Handoff::voskPath()));
    }

    void aPlayerThatCannotStartIsToldToTheAdult() {
        makePlayers({QStringLiteral("quivet")});
        const auto window = makeWindow(
            QStringLiteral("[CASES]60\r\n[DEFI_TOUTES]2\r\n[JEU_01]Quivet ferme.dat\r\n"));
        QString told;
        connect(&window->game(), &TobrinGame::told, this, [&told](const QString &line) {
            if (line.contains(QStringLiteral("démarrer"))) {
                told = line;
            }
        });
        QVERIFY(QTest::qWaitFor([&] { return die(*window)->isWaiting(); }, 5000));
        for (int throws = 0; throws < 10 && told.isEmpty(); ++throws) {
            QTest::keyClick(window.get(), Qt::Key_Space);
            QVERIFY(QTest::qWaitFor([&] { return die(*window)->isWaiting(); }, 5000));
        }
        QCOMPARE(told, QStringLiteral("Quivet n'a pas pu démarrer : le programme n'a pas pu "
                                      "démarrer. Ce défi est retiré de la partie."));
        // With no game left, a challenge square is a square like the others.
        QVERIFY(window->game().games().isEmpty());
        const int before = window->game().board().position();
        QTest::keyClick(window.get(), Qt::Key_Space);
        QVERIFY(QTest::qWaitFor([&] { return die(*window)->isWaiting(); }, 5000));
        QCOMPARE(window->game().board().position(), before + die(*window)->face());
        QVERIFY(!window->game().isInChallenge());
    }

    void aSecondThrowWhileTobrinWalksThrowsNothing() {
        makePlayers({});
        Flow::setTickMs(10);
        const auto window = makeWindow(QStringLiteral("[CASES]60\r\n[DEFI_TOUTES]10\r\n"));
        QVERIFY(QTest::qWaitFor([&] { return die(*window)->isWaiting(); }, 5000));
        QTest::keyClick(window.get(), Qt::Key_Space);
        QVERIFY(!die(*window)->isWaiting());
        QTest::keyClick(window.get(), Qt::Key_Space);
        QTest::mouseClick(die(*window), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return die(*window)->isWaiting(); }, 5000));
        // One throw of at most six squares: the first challenge, on square 10, is not met.
        QCOMPARE(window->game().board().position(), die(*window)->face());
        QCOMPARE(window->findChild<VillageBoard *>()->shownSquare(), die(*window)->face());
    }

    void escapeOrTheCrossEndsTheGame_data() {
        QTest::addColumn<bool>("cross");
        QTest::addRow("Escape") << false;
        QTest::addRow("the cross") << true;
    }
    void escapeOrTheCrossEndsTheGame() {
        QFETCH(bool, cross);
        makePlayers({});
        const auto window = makeWindow(QString());
        if (cross) {
            QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("Btn_Quitter")),
                              Qt::LeftButton);
        } else {
            QTest::keyClick(window.get(), Qt::Key_Escape);
        }
        QCOMPARE(ended_, 1);
    }
};

SUITE_TEST_MAIN(TestTobrinGame)
#include "tst_tobringame.moc"
