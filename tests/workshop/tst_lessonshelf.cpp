/*
 * Fills a temporary lessons folder with files of varied names and encodings and checks what
 * LessonShelf::list() makes of them. Each lesson found is flattened into one
 * "name|number|title|lines" text, so that order, choice of files and content are compared
 * together. A program folder without lessons must give an empty list.
 */
#include "fixtures.h"
#include "lessonshelf.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// The lessons of a program folder as the lesson room lists them.
class TestLessonShelf : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsTheLessonsInTilvanosOrder() {
        QTemporaryDir dir;
        const QString lessons = dir.filePath(QStringLiteral("progressions"));
        QVERIFY(QDir().mkpath(lessons));
        // Written out of order, with a lower-case name, an empty lesson, a UTF-8 one with a byte
        // order mark, and two files that must be left out: one not named as a lesson and one with
        // a further extension.
        const QList<std::pair<QString, QByteArray>> files = {
            {"LEC_002.TXT", "ti   Les sons [o]\r\ne1   {o} ran ge\r\n\r\ne1   mo to\r\n"},
            {"lec_001.txt", "ti   Le\xe7on \xe0 la ferme\nmi   Clique.\ne4   [vache] cochon"},
            {"LEC_010.TXT", ""},
            {"LEC_003.TXT", "\xEF\xBB\xBFti   \xC3\xA9t\xC3\xA9 au jardin\r\n"},
            {"NOTES.TXT", "ti   pas une le\xe7on\r\n"},
            {"LEC_004.TXT.bak", "ti   une copie\r\n"},
        };
        for (const auto &[name, bytes] : files) {
            QVERIFY(Fixtures::writeFile(lessons + u'/' + name, bytes));
        }
        const QList<LessonShelf::Lesson> shelf = LessonShelf::list(dir.path() + u'/');
        QStringList seen;
        for (const LessonShelf::Lesson &lesson : shelf) {
            seen.append(QStringLiteral("%1|%2|%3|%4")
                            .arg(lesson.fileName, lesson.number, lesson.title)
                            .arg(lesson.lines));
            QVERIFY(lesson.changed.isValid());
            QCOMPARE(lesson.path, lessons + u'/' + lesson.fileName);
        }
        // Order follows the number and ignores the case of the name. Blank lines count, so LEC_002
        // has 4, and a last line without an ending counts too, so lec_001 has 3. The empty file is
        // listed with no title and 0 lines.
        QCOMPARE(seen, (QStringList{"lec_001.txt|001|Leçon à la ferme|3",
                                    "LEC_002.TXT|002|Les sons [o]|4",
                                    "LEC_003.TXT|003|été au jardin|1", "LEC_010.TXT|010||0"}));
    }

    void noLessonsFolderListsNothing() {
        QTemporaryDir dir;
        QVERIFY(LessonShelf::list(dir.path() + u'/').isEmpty());
    }
};

SUITE_TEST_GUILESS_MAIN(TestLessonShelf)
#include "tst_lessonshelf.moc"
