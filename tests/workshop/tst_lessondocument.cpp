/*
 * Loads lesson bytes into LessonDocument, edits lines by their index counted from 0, and compares
 * the bytes it gives back with an expected copy built separately. The same handwritten sample
 * serves most tests, and the demo lessons add real files to the data rows. Line ends and encoding
 * belong to what is compared, not just the text, and the one edit that may alter other lines'
 * bytes is a letter the file's encoding cannot hold.
 */
#include "lessondocument.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QTest>

// A lesson file edited one line at a time: every byte the teacher did not change
// stays as it was.
class TestLessonDocument : public QObject {
    Q_OBJECT

    // A lesson written by hand: a title, comments, blank lines, odd spacing, tabs,
    // a line ended by LF alone, an accent in Windows-1252, no end on the last line.
    static QByteArray handWritten() {
        // Tests refer to these lines by index: 4 is the e1 line, 7 the r1 line ended by LF, 9 the
        // last. A hex escape in C++ runs on as long as hex digits follow, so \xe9 is fine before a
        // dot but would swallow a following letter from a to f.
        return QByteArray("ti   Les sons [o] et [au]\r\n"
                          "\r\n"
                          "Commentaire du ma\xeetre : revoir le 12 !\r\n"
                          "mi   _CONS01_Clique sur le mot.\r\n"
                          "e1   {ch}o co lat\r\n"
                          "e2 x\t[{au}] to\r\n"
                          "   \r\n"
                          "r1   v\xe9.lo ch\xe2.teau  \n"
                          "==\r\n"
                          "e4   [bateau] cadeau chapeau");
    }

    // Where the line starts in the bytes: after `line` ends (CR LF, LF or CR).
    static qsizetype lineStart(const QByteArray &bytes, int line) {
        qsizetype at = 0;
        for (int ended = 0; ended < line; ++ended) {
            const qsizetype lf = bytes.indexOf('\n', at);
            const qsizetype cr = bytes.indexOf('\r', at);
            if (cr >= 0 && (lf < 0 || cr < lf)) {
                at = cr + (cr + 1 == lf ? 2 : 1);
            } else {
                at = lf + 1;
            }
        }
        return at;
    }

private Q_SLOTS:
    void unchangedIsTheSameBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("by hand") << handWritten();
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFti   \xC3\xA9t\xC3\xA9\n");
        // No LF anywhere, and the second CR in a row ends an empty line, which must not be merged
        // with the one before.
        QTest::addRow("lone CR ends") << QByteArray("ti   a\re1   b\r\r");
        const QDir demo(QStringLiteral(DEMO_LESSONS));
        for (const QString &name : demo.entryList({QStringLiteral("LEC_*.TXT")}, QDir::Files)) {
            QTest::addRow("demo %s", qPrintable(name)) << TextFile::readBytes(demo.filePath(name));
        }
    }
    void unchangedIsTheSameBytes() {
        QFETCH(QByteArray, bytes);
        const LessonDocument document(bytes);
        QCOMPARE(document.bytes(), bytes);
        QVERIFY(!document.isChanged());
    }

    void oneLineChangedChangesOnlyItsBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("line");
        QTest::addRow("by hand, a line amid comments") << handWritten() << 4;
        QTest::addRow("by hand, the line ended by LF") << handWritten() << 7;
        QTest::addRow("by hand, the last line without an end") << handWritten() << 9;
        const QDir demo(QStringLiteral(DEMO_LESSONS));
        for (const QString &name : demo.entryList({QStringLiteral("LEC_*.TXT")}, QDir::Files)) {
            QTest::addRow("demo %s", qPrintable(name))
                << TextFile::readBytes(demo.filePath(name)) << 2;
        }
    }
    void oneLineChangedChangesOnlyItsBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, line);
        LessonDocument document(bytes);
        QVERIFY(line < document.lineCount());
        const QString before = document.line(line);
        // é exists in Windows-1252 as well as in UTF-8, so this text never forces a change of
        // encoding. It takes 15 bytes in the first and 17 in the second, which is why the expected
        // bytes are encoded with the document's own encoding.
        document.setLine(line, QStringLiteral("d2   é.lé.phant"));
        QVERIFY(document.isChanged());
        QVERIFY(!document.becameUtf8());
        // The file's bytes with that one line's bytes replaced, and nothing else.
        const qsizetype at = lineStart(bytes, line);
        const QByteArray old = TextFile::encodeAs(before, document.encoding());
        // Makes sure the test's own line search landed on the line the document returned, before
        // the expected bytes are built from that position.
        QCOMPARE(bytes.mid(at, old.size()), old);
        QByteArray expected = bytes;
        expected.replace(
            at, old.size(),
            TextFile::encodeAs(QStringLiteral("d2   é.lé.phant"), document.encoding()));
        QCOMPARE(document.bytes(), expected);
        // Given back its text, the line is as it was read.
        document.setLine(line, before);
        QCOMPARE(document.bytes(), bytes);
    }

    void aLetterWindows1252CannotHoldMakesTheFileUtf8() {
        LessonDocument document(handWritten());
        // Windows-1252 has no ŵ. A file has a single encoding, so the accents on the other lines
        // have to be rewritten too, not just this line.
        document.setLine(4, QStringLiteral("e1   ŵ a gon"));
        QVERIFY(document.becameUtf8());
        const QByteArray written = document.bytes();
        QCOMPARE(TextFile::encodingOf(written), TextFile::Encoding::Utf8);
        // Every other line keeps its text, its accents and its end.
        const LessonDocument reread(written);
        const LessonDocument original(handWritten());
        QCOMPARE(reread.lineCount(), original.lineCount());
        for (qsizetype index = 0; index < original.lineCount(); ++index) {
            QCOMPARE(reread.line(index),
                     index == 4 ? QStringLiteral("e1   ŵ a gon") : original.line(index));
        }
        // The â was the single byte E2 and is now C3 A2, while the two spaces at the end of the
        // line and its lone LF are kept.
        QVERIFY(written.contains("ch\xC3\xA2.teau  \n=="));
    }

    void linesAddedAndRemoved() {
        LessonDocument document(handWritten());
        // The order matters: each index counts the lines as they stand at that moment. The line
        // put in at 1 pushes the comment from 2 to 3, which is the line then removed.
        document.insertLine(document.lineCount(), QStringLiteral("e5   [le] chat dort"));
        document.insertLine(1, QStringLiteral("mi   Montre le mot."));
        document.removeLine(3);
        QByteArray expected = handWritten();
        expected.replace("\r\n\r\nCommentaire du ma\xeetre : revoir le 12 !\r\n",
                         "\r\nmi   Montre le mot.\r\n\r\n");
        // The last line had no end, so it gets a CR LF before the new line can follow, and the new
        // line is given one as well.
        expected += "\r\ne5   [le] chat dort\r\n";
        QCOMPARE(document.bytes(), expected);
    }
};

SUITE_TEST_GUILESS_MAIN(TestLessonDocument)
#include "tst_lessondocument.moc"
