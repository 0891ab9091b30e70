/*
 * Lays out small program files in a temporary folder and checks which one CompanionGame::find()
 * picks. The data rows list the files present and the path expected; the test creates the files,
 * calls find() with the content and bin folders and compares full paths. The rows pin the order of
 * preference: a vosk.exe that can run here, then a launcher in the content folder, then tobrin in
 * the bin folder.
 */
#include "companiongame.h"
#include "fixtures.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Which companion game Tilvano starts, from what its folder and the folder of its
// executable hold.
class TestCompanionGame : public QObject {
    Q_OBJECT

    static void program(const QString &path, const QByteArray &content) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(Fixtures::writeFile(path, content));
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private Q_SLOTS:
    void findsTheGame_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("expected");
        QTest::addRow("nothing: vosk/vosk, which will not start")
            << QStringList{} << "content/vosk/vosk";
        QTest::addRow("the design's vosk.exe, a program of this system")
            << QStringList{"content/vosk/vosk.exe", "content/vosk/vosk", "bin/tobrin"}
            << "content/vosk/vosk.exe";
        QTest::addRow("a Windows vosk.exe is passed over for vosk/vosk")
            << QStringList{"content/vosk/vosk.exe:MZ", "content/vosk/vosk", "bin/tobrin"}
            << "content/vosk/vosk";
        QTest::addRow("a Windows vosk.exe is passed over for the suite's game")
            << QStringList{"content/vosk/vosk.exe:MZ", "bin/tobrin"} << "bin/tobrin";
        QTest::addRow("the school's launcher comes before the suite's game")
            << QStringList{"content/Vosk/VOSK", "bin/tobrin"} << "content/Vosk/VOSK";
        QTest::addRow("the suite's game beside Tilvano")
            << QStringList{"bin/tobrin"} << "bin/tobrin";
        QTest::addRow("a tobrin that cannot run is not a game")
            << QStringList{"bin/tobrin:not executable"} << "content/vosk/vosk";
    }
    void findsTheGame() {
        QFETCH(QStringList, present);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &entry : present) {
            // An entry is a path with an optional kind after a colon: "content/vosk/vosk.exe:MZ"
            // gives the path and MZ, and without a colon the kind is empty.
            const QString name = entry.section(u':', 0, 0);
            const QString kind = entry.section(u':', 1);
            const QString path = dir.filePath(name);
            // No permission is set here, so the file exists but cannot be executed.
            if (kind == QLatin1String("not executable")) {
                QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
                QVERIFY(Fixtures::writeFile(path, "#!/bin/sh\n"));
            } else {
                // A Windows program begins with the letters MZ. The length is given because the
                // content ends with a zero byte, which would otherwise not be kept.
                program(path, kind == QLatin1String("MZ") ? QByteArray("MZ\x90\x00", 4)
                                                          : QByteArray("#!/bin/sh\n"));
            }
        }
        QCOMPARE(CompanionGame::find(dir.filePath(QStringLiteral("content")) + u'/',
                                     dir.filePath(QStringLiteral("bin"))),
                 dir.filePath(expected));
    }
};

SUITE_TEST_GUILESS_MAIN(TestCompanionGame)
#include "tst_companiongame.moc"
