/*
 * Checks the learner's results file at the level of its bytes and its texts: creating it,
 * appending a line, formatting the columns, and reading the notes back to decide on stars and on
 * the game. Tests that need a file use their own temporary folder, so they can run in any order.
 * The file is tab separated Latin-1 with CRLF line ends. Notes are written with the decimal sign
 * of the locale but read back with a point only, and several rows pin down what follows from that.
 */
#include "resultsfile.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The bytes go out without text translation, so the CRLF ends and Latin-1 letters stay exactly as
// given. An existing AB.csv is emptied first. The file is closed when the function returns, before
// the caller reads it.
QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes) {
    const QString path = dir.filePath(QStringLiteral("AB.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace

class TestResultsFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createWritesTheHeaderAloneAndNeverReplacesAFile() {
        QTemporaryDir dir;
        const QString fresh = dir.filePath(QStringLiteral("CD.csv"));
        QVERIFY(ResultsFile::create(fresh));
        // The letter ç is the single byte E7, as in Latin-1. The escape ends before the o because
        // o is not a hexadecimal digit.
        QCOMPARE(bytesOf(fresh), QByteArray("Num\tDate\tLe\xe7on\tItems\tErreurs\tNote\r\n"));
        // This second half uses a file that already has content: create() must return false and
        // leave its bytes alone.
        const QString path = writeFile(dir, "old results\r\n");
        QVERIFY(!ResultsFile::create(path));
        QCOMPARE(bytesOf(path), QByteArray("old results\r\n"));
    }

    // The index 2 becomes the number 003, counted from one and padded to three digits. The text
    // passed in starts with its own tab, and EcritBilan adds the line end. The CRLF at the front
    // of the expected bytes proves that the line does not run on from the header.
    void ecritBilanAppendsOneWholeLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB.csv"));
        QVERIFY(ResultsFile::create(path));
        QVERIFY(ResultsFile::EcritBilan(
            path, 2, QStringLiteral("\t2026/12/13\tLes sons [o]\t07\t01\t08,57")));
        QVERIFY(bytesOf(path).endsWith("\r\n003\t2026/12/13\tLes sons [o]\t07\t01\t08,57\r\n"));
    }

    void failureToAppendIsReported() {
        QTemporaryDir dir;
        // The folder gone does not exist and is not created on the way, so the append fails and
        // returns false.
        QVERIFY(!ResultsFile::EcritBilan(dir.filePath(QStringLiteral("gone/AB.csv")), 0,
                                         QStringLiteral("\tx")));
    }

    void formats_data() {
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<float>("note");
        QTest::addColumn<QString>("text");
        // 60 / 7 is 8.571..., cut to two decimals and padded to two digits before the comma. It is
        // the note for 7 items with 1 error.
        QTest::addRow("french") << "fr_FR" << 60.0F / 7.0F << "08,57";
        QTest::addRow("french ten") << "fr_FR" << 10.0F << "10,00";
        QTest::addRow("french zero") << "fr_FR" << 0.0F << "00,00";
        QTest::addRow("english") << "en_GB" << 5.0F << "05.00";
    }
    void formats() {
        QFETCH(QString, localeName);
        QFETCH(float, note);
        QFETCH(QString, text);
        const QLocale locale(localeName);
        QCOMPARE(ResultsFile::formatNote(note, locale), text);
        // Neither the count nor the dates use the locale of the row, so these checks give the same
        // result each time.
        QCOMPARE(ResultsFile::formatCount(7), QStringLiteral("07"));
        QCOMPARE(ResultsFile::formatDate(QDate(2026, 3, 9), QLocale(QStringLiteral("fr_FR"))),
                 QStringLiteral("2026/03/09"));
        // The order year, month, day is fixed and the separator comes from the locale: a point for
        // German, a slash for French and for the C locale.
        QCOMPARE(ResultsFile::formatDate(QDate(2026, 3, 9), QLocale(QStringLiteral("de_DE"))),
                 QStringLiteral("2026.03.09"));
        QCOMPARE(ResultsFile::formatDate(QDate(2026, 3, 9), QLocale::c()),
                 QStringLiteral("2026/03/09"));
    }

    // Stars round to the nearest whole number, with halves going to the even one: 6.5 gives 6 and
    // 7.5 gives 8, while 8.5 stays at 8 and 9.5 reaches 10.
    void starsAndGame_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("stars");
        QTest::addColumn<bool>("game");
        QTest::addRow("06,50") << "06,50" << 6 << false;
        QTest::addRow("07,50") << "07,50" << 8 << false;
        QTest::addRow("08,50") << "08,50" << 8 << false;
        QTest::addRow("09,50") << "09,50" << 10 << true;
        QTest::addRow("10,00") << "10,00" << 10 << true;
        // The same note gives different answers for the game: 08,57 is read as 8 and is too low,
        // 08.57 is read as 8.57 and is enough. The stars are 9 in both rows. A value of exactly
        // 8.50 does not open the game.
        QTest::addRow("08,57 with a comma reads 8") << "08,57" << 9 << false;
        QTest::addRow("08.57 with a point reads 8.57") << "08.57" << 9 << true;
        QTest::addRow("08.50 with a point") << "08.50" << 8 << false;
    }
    void starsAndGame() {
        QFETCH(QString, note);
        QFETCH(int, stars);
        QFETCH(bool, game);
        // The stars come from the note computed by the lesson, not from its text.
        const double value = note.left(2).toDouble() + note.right(2).toDouble() / 100;
        QCOMPARE(ResultsFile::litStars(value), stars);
        QTemporaryDir dir;
        // The first lesson has the low note 05,00, so a true result can come only from the last
        // line.
        const QString path = writeFile(
            dir,
            "Num\tDate\tLe\xe7on\tItems\tErreurs\tNote\r\n001\t2026/12/12\tA\t02\t01\t05,00\r\n"
            "002\t2026/12/13\tB\t04\t00\t" +
                note.toLatin1() + "\r\n");
        QCOMPARE(ResultsFile::DerniereNoteSuffit(path), game);
    }

    // The last line stops in the items column, as after an interrupted write, and has no note.
    // Both readers fall back on the complete line before it, so 10,00 still counts.
    void cutLastLineIsPassedOver() {
        QTemporaryDir dir;
        const QString path = writeFile(
            dir,
            "Num\tDate\tLe\xe7on\tItems\tErreurs\tNote\r\n001\t2026/12/12\tA\t02\t00\t10,00\r\n"
            "001\t2026/12/13\tA\t0");
        QVERIFY(ResultsFile::DerniereNoteSuffit(path));
        QCOMPARE(ResultsFile::lastNotes(path).value(QStringLiteral("001")),
                 QStringLiteral("10,00"));
    }

    // Lesson 001 appears twice and the later 10,00 replaces 05,00. The header does not become a
    // key and the blank line does no harm. A missing file gives an empty hash, and no game.
    void lastNotesKeepTheLatestOfEachLesson() {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "Num\tDate\tLe\xe7on\tItems\tErreurs\tNote\r\n"
                                            "001\t2026/12/01\tA\t02\t01\t05,00\r\n"
                                            "002\t2026/12/02\tB\t04\t00\t10,00\r\n"
                                            "\r\n"
                                            "001\t2026/12/03\tA\t02\t00\t10,00\r\n");
        const QHash<QString, QString> notes = ResultsFile::lastNotes(path);
        QCOMPARE(notes.value(QStringLiteral("001")), QStringLiteral("10,00"));
        QCOMPARE(notes.value(QStringLiteral("002")), QStringLiteral("10,00"));
        QVERIFY(!notes.contains(QStringLiteral("Num")));
        QVERIFY(ResultsFile::lastNotes(dir.filePath(QStringLiteral("none.csv"))).isEmpty());
        QVERIFY(!ResultsFile::DerniereNoteSuffit(dir.filePath(QStringLiteral("none.csv"))));
    }

    // Reading stops at the first character that cannot belong to a number with a point, so 09,50
    // gives 9. Text with no number in it gives 0 rather than an error.
    void leadingValueReadsOnlyAPoint_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addRow("comma stops") << "09,50" << 9.0;
        QTest::addRow("point decimal") << "08.90" << 8.9;
        QTest::addRow("not a number") << "....." << 0.0;
    }
    void leadingValueReadsOnlyAPoint() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ResultsFile::leadingValue(text), value);
    }
};

SUITE_TEST_GUILESS_MAIN(TestResultsFile)
#include "tst_resultsfile.moc"
