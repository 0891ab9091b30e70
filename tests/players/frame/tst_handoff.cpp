/*
 * Checks the small files through which a player hands its result on: one holds the score and its
 * threshold, the other a success or quit answer. Files are written and compared as raw bytes,
 * since line ends, digits and accented characters must come out exactly. Each test starts in a new
 * temporary folder, so a file exists only if the test made it.
 */
#include "fixtures.h"
#include "handoff.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The result of open is not checked, so a missing file reads as an empty array and then fails the
// caller's comparison.
QByteArray bytesOf(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

} // namespace

class TestHandoff : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> tmp_;

private Q_SLOTS:
    void init() { Fixtures::freshTempFolder(tmp_); }

    void threshold_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("threshold");
        QTest::addRow("missing file") << QByteArray() << 65;
        QTest::addRow("no number") << QByteArray("[SCORE]\r\n") << 65;
        // A stored zero does not mean that every score succeeds: it falls back to the default of
        // 65, like a missing number.
        QTest::addRow("zero") << QByteArray("[SCORE]0\r\n") << 65;
        QTest::addRow("eighty") << QByteArray("[JOUEUR]Léa\r\n[SCORE]80\r\n") << 80;
    }
    void threshold() {
        QFETCH(QByteArray, file);
        QFETCH(int, threshold);
        // An empty array stands for no file at all, not for an empty file.
        if (!file.isEmpty()) {
            writeBytes(Handoff::presentePath(), file);
        }
        QCOMPARE(Handoff::threshold(), threshold);
    }

    void success_data() {
        QTest::addColumn<double>("average");
        QTest::addColumn<bool>("ok");
        // The average is not rounded before it is compared: 79.5 fails against 80, although it
        // would be stored as 080.
        QTest::addRow("79.5 of 80") << 79.5 << false;
        QTest::addRow("80 of 80") << 80.0 << true;
    }
    void success() {
        QFETCH(double, average);
        QFETCH(bool, ok);
        QCOMPARE(Handoff::succeeded(average, 80), ok);
        QVERIFY(Handoff::writeVosk(Handoff::succeeded(average, 80)));
        QCOMPARE(bytesOf(Handoff::voskPath()), ok ? QByteArray("ok\r\n") : QByteArray("quit\r\n"));
    }

    void scoreIsStoredOnThreeDigitsKeepingTheOtherLines() {
        // The literal is split after \xe9 because a hexadecimal escape takes all the hex digits
        // that follow, and the a would be read as one. The single byte also shows that other lines
        // survive unchanged.
        writeBytes(Handoff::presentePath(), "[JOUEUR]L\xe9"
                                            "a\r\n[SCORE]80\r\n[NIVEAU]2\r\n");
        // 74.5 must become 075: halves go up here, where rounding to the even number would give
        // 074.
        QVERIFY(Handoff::storeScore(74.5));
        QCOMPARE(bytesOf(Handoff::presentePath()), QByteArray("[JOUEUR]L\xe9"
                                                              "a\r\n[SCORE]075\r\n[NIVEAU]2\r\n"));
        // Giving up writes a bare 0, not the three digits used for a score.
        QVERIFY(Handoff::storeAbandon());
        QCOMPARE(bytesOf(Handoff::presentePath()), QByteArray("[JOUEUR]L\xe9"
                                                              "a\r\n[SCORE]0\r\n[NIVEAU]2\r\n"));
    }

    // A hand-off file that cannot be written says so, with its path and why, and
    // leaves no earlier answer behind it.
    void aWriteThatFailsIsLoggedAndLeavesNoOlderAnswer() {
        // vosk.dat is a folder that holds a file: nothing can take its name.
        QVERIFY(QDir().mkpath(Handoff::voskPath() + QStringLiteral("/dedans")));
        // Announced before the call that logs it; the pattern requires the reason to be followed
        // by the file's name.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("écriture impossible.*vosk\\.dat")));
        QVERIFY(!Handoff::writeVosk(true));
        QVERIFY(!TextFile::lastError().isEmpty());
        QVERIFY(!QFileInfo(Handoff::voskPath()).isFile());
        // The same obstacle for the score file: a folder that is not empty cannot be replaced by a
        // file.
        QVERIFY(QDir().mkpath(Handoff::presentePath() + QStringLiteral("/dedans")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "écriture impossible.*PRESENTE\\.FLG")));
        QVERIFY(!Handoff::storeScore(30));
    }

    void missingFileIsCreated() {
        QVERIFY(Handoff::storeScore(100));
        // The key is appended after a line break even when there was no text before it, hence the
        // empty first line.
        QCOMPARE(bytesOf(Handoff::presentePath()), QByteArray("\r\n[SCORE]100\r\n"));
        QCOMPARE(Handoff::formatScore(7.2), QStringLiteral("007"));
    }
};

SUITE_TEST_GUILESS_MAIN(TestHandoff)
#include "tst_handoff.moc"
