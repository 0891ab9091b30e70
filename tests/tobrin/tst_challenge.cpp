#include "challenge.h"
#include "fixtures.h"
#include "handoff.h"
#include "keyfile.h"
#include "processes.h"
#include "tempfolder.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A challenge with a real process: the stand-in player answers through the
// hand-off files as a player in game mode does.
class TestChallenge : public QObject {
    Q_OBJECT

    std::optional<Challenge::Result>
    runStandIn(const QString &how, int threshold,
               const QString &program = QStringLiteral(TOBRIN_STANDIN),
               const QString &parties = QString()) {
        ChildProcessLauncher launcher;
        std::optional<Challenge::Result> result;
        int calls = 0;
        Challenge::run(launcher, program, parties, how, threshold,
                       [&](const Challenge::Result &answer) {
                           result = answer;
                           ++calls;
                       });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000)) {
            return std::nullopt;
        }
        // A little more time in the event loop lets a second, unwanted call of the callback show
        // itself; calls would then be 2 and the case fails.
        QTest::qWait(20);
        return calls == 1 ? result : std::nullopt;
    }
    static QString journal() {
        return QString::fromUtf8(
            TextFile::readBytes(DossierTemp() + QStringLiteral("standin.txt")));
    }

private Q_SLOTS:
    // Qt Test runs this before each test and each data row, so no journal line or answer is left
    // from the case before.
    void init() {
        for (const QString &name : {QStringLiteral("standin.txt"), QStringLiteral("PRESENTE.FLG"),
                                    QStringLiteral("vosk.dat")}) {
            QFile::remove(DossierTemp() + name);
        }
        // One test puts a folder in the place of the answer file, which QFile::remove() cannot
        // delete.
        QDir(Handoff::voskPath()).removeRecursively();
    }

    void theAnswerOfThePlayer_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<Challenge::Outcome>("outcome");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("abandoned");
        QTest::addRow("a success") << "80" << 65 << Challenge::Outcome::Won << 80 << false;
        QTest::addRow("the threshold itself is a success")
            << "80" << 80 << Challenge::Outcome::Won << 80 << false;
        QTest::addRow("a full score against a full threshold")
            << "100" << 100 << Challenge::Outcome::Won << 100 << false;
        // The reported score is rounded, 79.4 to 79, while success is judged on the average
        // itself.
        QTest::addRow("just below the threshold")
            << "79.4" << 80 << Challenge::Outcome::Lost << 79 << false;
        // 64.6 is reported as 65, equal to the threshold, and is still lost. A result worked out
        // again from the rounded score would wrongly be a win.
        QTest::addRow("a score that is the threshold's number, lost")
            << "64.6" << 65 << Challenge::Outcome::Lost << 65 << false;
        // This row and the next are both lost without a score; only the abandoned flag tells a
        // child who left from a player that said nothing.
        QTest::addRow("an abandon: no score")
            << "abandon" << 65 << Challenge::Outcome::Lost << -1 << true;
        QTest::addRow("no answer at all")
            << "silent" << 65 << Challenge::Outcome::Lost << -1 << false;
        // The threshold that Tobrin wrote is no score of the child's.
        QTest::addRow("a crash after the first answer")
            << "crash" << 65 << Challenge::Outcome::Lost << -1 << false;
    }
    void theAnswerOfThePlayer() {
        QFETCH(QString, how);
        QFETCH(int, threshold);
        QFETCH(Challenge::Outcome, outcome);
        QFETCH(int, score);
        QFETCH(bool, abandoned);
        const auto result = runStandIn(how, threshold);
        QVERIFY(result.has_value());
        QCOMPARE(result->outcome, outcome);
        QCOMPARE(result->score, score);
        // The journal must hold exactly one line, such as the program's name followed by "80 65",
        // so a player started twice fails here as well.
        QCOMPARE(result->abandoned, abandoned);
        // The player read the threshold that Tobrin wrote, and was given the pattern.
        QCOMPARE(journal(), QStringLiteral("%1 %2 %3\n")
                                .arg(QFileInfo(QStringLiteral(TOBRIN_STANDIN)).fileName(), how)
                                .arg(threshold));
        // The answer is gone once read: the next challenge cannot read it again.
        QVERIFY(!QFile::exists(Handoff::voskPath()));
    }

    void aStaleSuccessIsNeverReadAsAWin() {
        QVERIFY(TextFile::write(Handoff::voskPath(), QStringLiteral("ok\r\n")));
        const auto result = runStandIn(QStringLiteral("silent"), 65);
        QVERIFY(result.has_value());
        QCOMPARE(result->outcome, Challenge::Outcome::Lost);
        QVERIFY(!QFile::exists(Handoff::voskPath()));
    }

    void theOtherLinesOfPresenteStay() {
        // The score stands between two other lines, to show that both the line before and the line
        // after survive.
        QVERIFY(KeyFile::EcritFichier(Handoff::presentePath(),
                                      QStringLiteral("[NOM]Léa\r\n[SCORE]040\r\n[NIVEAU]2")));
        const auto result = runStandIn(QStringLiteral("90"), 70);
        QVERIFY(result.has_value());
        QCOMPARE(result->outcome, Challenge::Outcome::Won);
        // The new score of 90 is written with three digits in the place of 040, and the order of
        // the lines is kept. The last line, written without a line break, has one now.
        QCOMPARE(KeyFile::LitFichier(Handoff::presentePath()),
                 QStringLiteral("[NOM]Léa\r\n[SCORE]090\r\n[NIVEAU]2\r\n"));
    }

    void aPlayerThatCannotStart_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("reason");
        // The empty program name stands for a player that was not found, and needs no file.
        QTest::addRow("not found") << QString() << "le programme est introuvable";
        QTest::addRow("no program of this system") << "broken"
                                                   << "le programme n'a pas pu démarrer";
    }
    void aPlayerThatCannotStart() {
        QFETCH(QString, program);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        if (!program.isEmpty()) {
            program = dir.filePath(program);
            // The file exists and may be executed, but its interpreter does not exist, so the
            // failure comes from the system at launch and not from the search for the program.
            QVERIFY(Fixtures::writeFile(program, "#!/no/such/interpreter\n"));
            QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        }
        const auto result = runStandIn(QStringLiteral("80"), 65, program);
        QVERIFY(result.has_value());
        QCOMPARE(result->outcome, Challenge::Outcome::NotStarted);
        QCOMPARE(result->reason, reason);
    }

    void anExerciseThatIsNotThereStartsNoPlayer() {
        QTemporaryDir parties;
        // The name on disk and the pattern below differ in case on purpose.
        QVERIFY(Fixtures::writeFile(parties.filePath(QStringLiteral("Ferme.DAT")), "[TITRE]x\r\n"));
        // Found in any case, as the player finds it.
        const auto found = runStandIn(QStringLiteral("ferme.dat"), 65,
                                      QStringLiteral(TOBRIN_STANDIN), parties.path() + u'/');
        QVERIFY(found.has_value());
        QVERIFY(found->outcome != Challenge::Outcome::NotStarted);
        // The first run has written its line; without this removal the check for an empty journal
        // at the end would fail.
        QFile::remove(DossierTemp() + QStringLiteral("standin.txt"));
        // No file in the folder matches this pattern, so the challenge must stop before the launch
        // and name the pattern in its reason.
        const auto missing = runStandIn(QStringLiteral("lune*.dat"), 65,
                                        QStringLiteral(TOBRIN_STANDIN), parties.path() + u'/');
        QVERIFY(missing.has_value());
        QCOMPARE(missing->outcome, Challenge::Outcome::NotStarted);
        QVERIFY2(
            missing->reason.startsWith(QStringLiteral("aucun exercice ne répond à « lune*.dat »")),
            qPrintable(missing->reason));
        QVERIFY(journal().isEmpty());
    }

    void anAnswerThatCannotBeClearedStartsNoPlayer() {
        // An earlier answer that cannot be removed could pass for this one's.
        QVERIFY(QDir().mkpath(Handoff::voskPath() + QStringLiteral("/ok")));
        const auto result = runStandIn(QStringLiteral("80"), 65);
        QVERIFY(result.has_value());
        QCOMPARE(result->outcome, Challenge::Outcome::NotStarted);
        QVERIFY2(result->reason.contains(QStringLiteral("n'a pas pu être effacée")),
                 qPrintable(result->reason));
        // The order counts: the old answer is cleared before the launch, so a failure there leaves
        // no trace of a player.
        QVERIFY(journal().isEmpty());
    }
};

// The challenges need an event loop for their processes but no windows, so a QCoreApplication is
// enough.
SUITE_TEST_GUILESS_MAIN(TestChallenge)
#include "tst_challenge.moc"
