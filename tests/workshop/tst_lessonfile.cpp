#include "lessonfile.h"
#include "testmain.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A lesson opened in the lesson room and saved again by the safe write.
class TestLessonFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString lesson() const { return dir_.filePath(QStringLiteral("LEC_004.TXT")); }

    // Truncate removes what an earlier test left under the same name. The QFile closes as it
    // leaves scope, so the bytes are on disk before a LessonFile reads or compares them.
    void put(const QByteArray &bytes) const {
        QFile file(lesson());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

private Q_SLOTS:
    void oneLineChangedTheRestStays() {
        // The last line has no line ending, and the expected bytes show that saving adds none.
        put("ti   Le son [a]\r\n; pour lundi\r\ne1   ch\xe2 teau\r\nr1   chat rat");
        LessonFile file;
        QVERIFY(file.open(lesson()));
        file.document().setLine(2, QStringLiteral("e1   bâ teau"));
        QCOMPARE(file.save(), LessonFile::Saved::Done);
        QCOMPARE(TextFile::readBytes(lesson()),
                 QByteArray("ti   Le son [a]\r\n; pour lundi\r\ne1   b\xe2 teau\r\nr1   chat rat"));
        // Saved twice: the second save finds the file it wrote, not a change of another.
        file.document().setLine(3, QStringLiteral("r1   chat rat lune"));
        QCOMPARE(file.save(), LessonFile::Saved::Done);
        QVERIFY(TextFile::readBytes(lesson()).endsWith("r1   chat rat lune"));
    }

    void aLetterOutsideWindows1252SavesInUtf8() {
        put("ti   Les \xe9toiles\r\n");
        LessonFile file;
        QVERIFY(file.open(lesson()));
        // œ has a Windows-1252 byte but ŝ has none, so this one letter turns the whole file to
        // UTF-8: the é of the untouched title goes from the byte E9 to C3 A9.
        file.document().insertLine(1, QStringLiteral("r1   cœur ŝ"));
        QVERIFY(file.document().becameUtf8());
        QCOMPARE(file.save(), LessonFile::Saved::Done);
        QCOMPARE(TextFile::readBytes(lesson()),
                 QByteArray("ti   Les \xc3\xa9toiles\r\nr1   c\xc5\x93ur \xc5\x9d\r\n"));
    }

    // Another teacher saved the lesson meanwhile: nothing is written over it
    // unless the teacher chooses to.
    void aChangeMadeElsewhereIsNotLost() {
        put("ti   Titre\r\ne1   la pin\r\n");
        LessonFile file;
        QVERIFY(file.open(lesson()));
        file.document().setLine(1, QStringLiteral("e1   lu tin"));
        put("ti   Titre\r\ne1   la pin\r\ne1   ca nard\r\n");
        QCOMPARE(file.save(), LessonFile::Saved::ChangedElsewhere);
        QVERIFY(TextFile::readBytes(lesson()).contains("ca nard"));
        // With true the save goes ahead in spite of the difference, and the "ca nard" line is lost
        // because the whole document replaces the file.
        QCOMPARE(file.save(true), LessonFile::Saved::Done);
        QCOMPARE(TextFile::readBytes(lesson()), QByteArray("ti   Titre\r\ne1   lu tin\r\n"));
    }

    void aNewLessonIsCreatedOnce() {
        const QString path = dir_.filePath(QStringLiteral("LEC_009.TXT"));
        LessonFile file;
        file.create(path, QStringLiteral("Les syllabes"));
        file.document().insertLine(1, QStringLiteral("e1   so leil"));
        QCOMPARE(file.save(), LessonFile::Saved::Done);
        QCOMPARE(TextFile::readBytes(path), QByteArray("ti   Les syllabes\r\ne1   so leil\r\n"));
        // A second new lesson of the same name does not replace the first.
        LessonFile other;
        // The taken name is reported by save(), not by create().
        other.create(path, QStringLiteral("Autre"));
        QCOMPARE(other.save(), LessonFile::Saved::ChangedElsewhere);
        QVERIFY(TextFile::readBytes(path).startsWith("ti   Les syllabes"));
    }

    void aFileThatCannotBeReadSaysWhy() {
        LessonFile file;
        QVERIFY(!file.open(dir_.filePath(QStringLiteral("LEC_404.TXT"))));
        QVERIFY(file.error().contains(QStringLiteral("LEC_404.TXT")));
    }
};

SUITE_TEST_GUILESS_MAIN(TestLessonFile)
#include "tst_lessonfile.moc"
