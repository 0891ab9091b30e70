#include "testmain.h"
#include "textfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addRow("ascii") << QByteArray("chat\r\n") << QStringLiteral("chat\r\n");
        QTest::addRow("windows-1252 accents")
            << QByteArray("Le\xe7on \xe9t\xe9") << QStringLiteral("Leçon été");
        QTest::addRow("windows-1252 euro and oe")
            << QByteArray("\x80 \x9c\x75\x66") << QStringLiteral("€ œuf");
        QTest::addRow("utf-8 from a Linux editor")
            << QByteArray("Le\xc3\xa7on \xc3\xa9t\xc3\xa9") << QStringLiteral("Leçon été");
        QTest::addRow("utf-8 with a byte order mark")
            << QByteArray("\xef\xbb\xbf\xc3\xa0 bient\xc3\xb4t") << QStringLiteral("à bientôt");
        QTest::addRow("invalid utf-8 is windows-1252")
            << QByteArray("\xc3\xa9t\xe9") << QStringLiteral("Ã©té");
    }
    void decode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(TextFile::decode(bytes), text);
    }

    void encodeKeepsWindows1252AndMarksTheRest() {
        QCOMPARE(TextFile::encode(QStringLiteral("Leçon € œ ÿ")),
                 QByteArray("Le\xe7on \x80 \x9c \xff"));
        QCOMPARE(TextFile::encode(QStringLiteral("a\u0100b")), QByteArray("a?b"));
    }

    void splitLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("crlf") << QStringLiteral("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::addRow("lone lf") << QStringLiteral("a\nb") << QStringList{"a", "b"};
        QTest::addRow("lone cr") << QStringLiteral("a\rb\r") << QStringList{"a", "b"};
        QTest::addRow("mixed with empty lines")
            << QStringLiteral("a\r\n\r\nb\n\rc") << QStringList{"a", "", "b", "", "c"};
        QTest::addRow("partial last line") << QStringLiteral("a\r\nb") << QStringList{"a", "b"};
        QTest::addRow("empty") << QString() << QStringList{};
    }
    void splitLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextFile::splitLines(text), lines);
    }

    void writtenFileIsWindows1252WithCrLfAndReadsBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("AB.csv"));
        const QStringList lines{QStringLiteral("Num\tDate\tLeçon"), QStringLiteral("001\tété")};
        QVERIFY(TextFile::write(path, TextFile::joinLines(lines)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("Num\tDate\tLe\xe7on\r\n001\t\xe9t\xe9\r\n"));
        QCOMPARE(TextFile::readLines(path), lines);
    }

    void appendAddsAtTheEndAndCreatesAMissingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new.txt"));
        QVERIFY(TextFile::append(path, QStringLiteral("un\r\n")));
        QVERIFY(TextFile::append(path, QStringLiteral("deux\r\n")));
        QCOMPARE(TextFile::readLines(path), (QStringList{"un", "deux"}));
    }

    void missingFileReadsEmptyAndUnwritablePathFails() {
        QTemporaryDir dir;
        QCOMPARE(TextFile::read(dir.filePath(QStringLiteral("absent.txt"))), QString());
        QVERIFY(!TextFile::write(dir.filePath(QStringLiteral("no/such/folder.txt")),
                                 QStringLiteral("x")));
        QVERIFY(!TextFile::append(dir.filePath(QStringLiteral("no/such/folder.txt")),
                                  QStringLiteral("x")));
    }
};

SUITE_TEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"
