/*
 * Checks how the text of a settings file becomes numbers, a list of games and a list of problems.
 * Most cases are rows of text given straight to the parser, while the last tests go through a
 * folder to cover the file's name, its encoding and its absence. Two helpers flatten games and
 * problems into short strings, so that one comparison covers content, order and line numbers
 * together.
 */
#include "fixtures.h"
#include "testmain.h"
#include "textfile.h"
#include "tobrinsettings.h"

#include <QTemporaryDir>
#include <QTest>

// Tobrin's settings file as a teacher writes it, and what Tobrin makes of it.
class TestTobrinSettings : public QObject {
    Q_OBJECT

    static QString programs(const TobrinSettings &settings) {
        // Gives for instance "quivet ferme.dat, tamsor *.dat": the order of the games is compared
        // as well as their content.
        QStringList games;
        for (const TobrinSettings::Game &game : settings.games) {
            games.append(game.program + u' ' + game.pattern);
        }
        return games.join(QStringLiteral(", "));
    }
    static QString problems(const TobrinSettings &settings) {
        // Keeps the line and the key of each problem but not its message, which has a test of its
        // own.
        QStringList found;
        for (const TobrinSettings::Problem &problem : settings.problems) {
            found.append(QStringLiteral("%1 %2").arg(problem.line).arg(problem.key));
        }
        return found.join(QStringLiteral(", "));
    }

private Q_SLOTS:
    void readsTheTeachersFile_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("numbers"); // threshold, squares, challenge every
        QTest::addColumn<QString>("games");
        QTest::addColumn<QString>("problems");
        const QString every = QStringLiteral("brindel *.dat, tamsor *.dat, quivet *.dat, "
                                             "zalmon *.dat, kestrin *.dat");
        QTest::addRow("empty: the defaults, every player")
            << QString() << QList<int>{65, 24, 4} << every << QString();
        // The double space after kestrin and the space at the end of the line must not reach the
        // pattern, and the program's name comes out in lower case.
        QTest::addRow("every key, comments and blank lines around")
            << "Les réglages de la classe.\r\n\r\n[SEUIL]80\r\n[CASES]30\r\n[DEFI_TOUTES]3\r\n"
               "Deux défis :\r\n[JEU_01]Quivet ferme.dat\r\n[JEU_02]kestrin  formes*.dat \r\n"
            << QList<int>{80, 30, 3} << "quivet ferme.dat, kestrin formes*.dat" << QString();
        // The number in the key decides the order, not the place in the file: 02 comes before 07.
        // Tamsor, given without a pattern, gets *.dat.
        QTest::addRow("games in the order of their numbers, gaps allowed")
            << "[JEU_07]Zalmon b.dat\r\n[JEU_02]Zalmon a.dat\r\n[JEU_99]Tamsor\r\n"
            << QList<int>{65, 24, 4} << "zalmon a.dat, zalmon b.dat, tamsor *.dat" << QString();
        // Zero is too low for the threshold, 61 is one square over the limit of 60, and a
        // challenge on every square is refused. Each number falls back on its own, and the valid
        // game is still kept.
        QTest::addRow("numbers out of their bounds keep the defaults")
            << "[SEUIL]0\r\n[CASES]61\r\n[DEFI_TOUTES]1\r\n[JEU_01]Brindel\r\n"
            << QList<int>{65, 24, 4} << "brindel *.dat"
            << "1 [SEUIL], 2 [CASES], 3 [DEFI_TOUTES]";
        // A key with nothing after it is a problem like a word or a decimal, not a silent use of
        // the default.
        QTest::addRow("numbers that are no whole numbers")
            << "[SEUIL]soixante\r\n[CASES]12.5\r\n[DEFI_TOUTES]\r\n"
            << QList<int>{65, 24, 4} << every << "1 [SEUIL], 2 [CASES], 3 [DEFI_TOUTES]";
        QTest::addRow("the bounds themselves are taken")
            << "[SEUIL]100\r\n[CASES]8\r\n[DEFI_TOUTES]10\r\n"
            << QList<int>{100, 8, 10} << every << QString();
        QTest::addRow("a player that is not of the suite is left out")
            << "[JEU_01]Tilvano *.dat\r\n[JEU_02]Quivet\r\n"
            << QList<int>{65, 24, 4} << "quivet *.dat"
            << "1 [JEU_01]";
        // A list left with no valid game falls back to every player, as if none had been given,
        // but the problem is still reported.
        QTest::addRow("no game that can be played: every player")
            << "[JEU_01]Bridnel *.dat\r\n"
            << QList<int>{65, 24, 4} << every << "1 [JEU_01]";
        // A game's number has exactly two digits, from 01 to 99, so 1, 00 and 100 are unknown
        // keys. Spaces before the bracket do not hide a key, and [SEUILS] leaves the threshold at
        // 65.
        QTest::addRow("keys that Tobrin does not know are named")
            << "[SEUILS]70\r\n  [JEU_1]Quivet\r\n[JEU_00]Quivet\r\n[JEU_100]Quivet\r\n"
            << QList<int>{65, 24, 4} << every << "1 [SEUILS], 2 [JEU_1], 3 [JEU_00], 4 [JEU_100]";
    }
    void aKeyWrittenTwiceCountsOnce() {
        const TobrinSettings settings = TobrinSettings::parse(
            QStringLiteral("[CASES]30\r\n[SEUIL]70\r\n[CASES]40\r\n[JEU_01]Quivet\r\n"
                           "[JEU_01]Zalmon\r\n"));
        QCOMPARE(settings.squares, 30);
        QCOMPARE(programs(settings), QStringLiteral("quivet *.dat"));
        QCOMPARE(problems(settings), QStringLiteral("3 [CASES], 5 [JEU_01]"));
        QVERIFY(settings.problems.first().message.contains(QStringLiteral("déjà à la ligne 1")));
    }

    void readsTheTeachersFile() {
        QFETCH(QString, text);
        QFETCH(QList<int>, numbers);
        QFETCH(QString, games);
        QFETCH(QString, problems);
        const TobrinSettings settings = TobrinSettings::parse(text);
        // The extra parentheses keep the commas of the braced list from being taken as separate
        // arguments of the macro.
        QCOMPARE((QList<int>{settings.threshold, settings.squares, settings.challengeEvery}),
                 numbers);
        QCOMPARE(programs(settings), games);
        // The class name is needed because the fetched variable problems hides the method.
        QCOMPARE(TestTobrinSettings::problems(settings), problems);
    }

    void aProblemSaysWhatTobrinTakes() {
        const TobrinSettings settings = TobrinSettings::parse(QStringLiteral("[CASES]200\r\n"));
        QCOMPARE(settings.problems.size(), 1);
        QCOMPARE(settings.problems.first().message,
                 QStringLiteral("Le nombre de cases du chemin doit être un nombre entier de 8 à "
                                "60, et non « 200 » : Tobrin prend 24."));
    }

    void readsTheFileOfTheFolder_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("games");
        // The literal is split after \xe9 because a hexadecimal escape takes in every hex digit
        // that follows, and the e of "e.dat" would be read as part of it.
        QTest::addRow("Windows-1252 with CR LF, any case of its name")
            << QByteArray("R\xe9glages\r\n[JEU_01]Quivet f\xe9"
                          "e.dat\r\n")
            << "quivet fée.dat";
        QTest::addRow("UTF-8 with LF, as a Linux editor saves it")
            << QByteArray("Réglages\n[JEU_01]Quivet fée.dat\n") << "quivet fée.dat";
    }
    void readsTheFileOfTheFolder() {
        QFETCH(QByteArray, content);
        QFETCH(QString, games);
        QTemporaryDir dir;
        // The unusual case of the name is deliberate: on a file system that tells cases apart, the
        // file is found only if the search ignores case.
        QVERIFY(Fixtures::writeFile(dir.filePath(QStringLiteral("Reglages.TXT")), content));
        QCOMPARE(programs(TobrinSettings::read(dir.path() + u'/')), games);
    }

    void noFileGivesTheDefaults() {
        QTemporaryDir dir;
        const TobrinSettings settings = TobrinSettings::read(dir.path() + u'/');
        QCOMPARE(settings.games.size(), TobrinSettings::everyPlayer().size());
        // A missing file is no problem to report, unlike a wrong line in an existing one.
        QVERIFY(settings.problems.isEmpty());
        QCOMPARE(settings.threshold, 65);
    }
};

SUITE_TEST_GUILESS_MAIN(TestTobrinSettings)
#include "tst_tobrinsettings.moc"
