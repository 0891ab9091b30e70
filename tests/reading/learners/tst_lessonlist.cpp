/*
 * Checks, without a window, how lesson files and a learner's results become the lines of the
 * lesson list. The common files are written once, as exact bytes, and the tests then only read
 * them. RemplitLecons() turns them into entries, whose texts have the layout that entryText() is
 * tested for. isPassed() works on such a text, so a change of the layout concerns it too.
 */
#include "lessonlist.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
    // Not opened in text mode, so line ends and letters outside ASCII reach the file byte for
    // byte. The file is closed when the function returns, before a test reads it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestLessonList : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString lessons_;
    QString learner_;

private Q_SLOTS:
    void initTestCase() {
        lessons_ = dir_.filePath(QStringLiteral("Progressions"));
        QDir().mkpath(lessons_);
        writeFile(lessons_ + QStringLiteral("/LEC_001.TXT"), "ti   Les voyelles\r\ne1   a mi\r\n");
        writeFile(lessons_ + QStringLiteral("/LEC_002.TXT"), "ti   Les sons [o]\r\n");
        writeFile(lessons_ + QStringLiteral("/lec_003.txt"),
                  "ti   Un titre bien trop long pour sa colonne\r\n");
        // Neither this file nor the next may appear in the list: this one has an empty first line
        // where the title is expected, the other a name that does not begin with LEC_.
        writeFile(lessons_ + QStringLiteral("/LEC_004.TXT"), "\r\nti   Sans titre\r\n");
        writeFile(lessons_ + QStringLiteral("/NOTES.TXT"), "ti   pas une le\xe7on\r\n");
        learner_ = dir_.filePath(QStringLiteral("AB.csv"));
        // Lesson 002 comes three times, to show that its last row counts and not its best one. The
        // notes follow the counts: 7 items with 3 errors give 4 / 7 x 10 = 5.71.
        writeFile(learner_, "Num\tDate\tLe\xe7on\tItems\tErreurs\tNote\r\n"
                            "002\t2026/12/01\tLes sons [o]\t07\t01\t08,57\r\n"
                            "001\t2026/12/02\tLes voyelles\t02\t00\t10,00\r\n"
                            "002\t2026/12/03\tLes sons [o]\t07\t00\t10,00\r\n"
                            "002\t2026/12/04\tLes sons [o]\t07\t03\t05,71\r\n");
    }

    void entryTextHasItsColumns() {
        // Three digits from the file name, a space, the title filled with dots to 28 characters, a
        // space and the note.
        QCOMPARE(LessonList::entryText(QStringLiteral("LEC_003.TXT"),
                                       QStringLiteral("ti   Les sons [o]"),
                                       QStringLiteral("08,57")),
                 QStringLiteral("003 Les sons [o]................ 08,57"));
        QCOMPARE(LessonList::entryText(QStringLiteral("LEC_010.TXT"), QStringLiteral("ti   A"),
                                       QString()),
                 QStringLiteral("010 A........................... "));
    }

    void longTitleIsCutAtAWordToKeepTheNotesInLine_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("entry");
        // A cut title keeps at most 27 characters and the ellipsis. "Un titre bien trop long" has
        // 23, and " pour" would make 28, so the cut comes before it and 4 dots follow the
        // ellipsis.
        QTest::addRow("cut after the last whole word")
            << "Un titre bien trop long pour sa colonne"
            << QStringLiteral("003 Un titre bien trop long….... 07,00");
        QTest::addRow("a word that ends where the ellipsis goes stays whole")
            << "Les mots de la famille chat et chien"
            << QStringLiteral("003 Les mots de la famille chat… 07,00");
        QTest::addRow("exactly the column's width")
            << "Les mots de la famille du ch"
            << QStringLiteral("003 Les mots de la famille du ch 07,00");
        // With no space to cut at, the word itself is cut after 27 characters.
        QTest::addRow("one word longer than the column")
            << "Anticonstitutionnellementissimes"
            << QStringLiteral("003 Anticonstitutionnellementis… 07,00");
    }
    void longTitleIsCutAtAWordToKeepTheNotesInLine() {
        QFETCH(QString, title);
        QFETCH(QString, entry);
        const QString text =
            LessonList::entryText(QStringLiteral("LEC_003.TXT"), QStringLiteral("ti   ") + title,
                                  QStringLiteral("07,00"));
        QCOMPARE(text, entry);
        // 3 + 1 + 28 + 1 + 5 characters, the width that keeps the notes under one another.
        QCOMPARE(text.size(), 38);
    }

    void fillsFromFilesAndReadsEachLastNote() {
        const QList<LessonList::Entry> entries = LessonList::RemplitLecons(lessons_, learner_);
        QCOMPARE(entries.size(), 3);
        QCOMPARE(entries.at(0).text, QStringLiteral("001 Les voyelles................ 10,00"));
        QCOMPARE(entries.at(1).text, QStringLiteral("002 Les sons [o]................ 05,71"));
        QCOMPARE(entries.at(2).fileName, QStringLiteral("lec_003.txt"));
        QCOMPARE(entries.at(2).listPosition, 2);
        QVERIFY(entries.at(2).text.endsWith(u' '));
        QCOMPARE(LessonList::DerniereNote(learner_, QStringLiteral("LEC_002.TXT")),
                 QStringLiteral("05,71"));
        QCOMPARE(LessonList::DerniereNote(learner_, QStringLiteral("LEC_009.TXT")), QString());
    }

    // The title line is read whole and alone: a UTF-8 letter is never cut in two,
    // whether in the title or in the line after it.
    void aUtf8TitleIsReadWhole_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("titleEnd");
        QByteArray longTitle = QByteArray("ti   Le\xc3\xa7on \xc3\xa0 relire ");
        // Filling up to 4095 bytes puts the two bytes of the first é at offsets 4095 and 4096, on
        // either side of a 4096-byte boundary.
        longTitle +=
            QByteArray(4095 - longTitle.size(), 'x') + "\xc3\xa9t\xc3\xa9\r\ne1   a mi\r\n";
        QTest::addRow("title longer than a read")
            << longTitle << QStringLiteral("005 Leçon à relire…") << QStringLiteral("xxxété");
        QByteArray shortTitle = QByteArray("ti   Le\xc3\xa7on courte\r\nmi   ");
        // The same around 512, but in the second line: the é starts at offset 511, and the short
        // title before it must come out unharmed.
        shortTitle += QByteArray(511 - shortTitle.size(), 'y') + "\xc3\xa9t\xc3\xa9\r\n";
        QTest::addRow("letter of the next line across a read")
            << shortTitle << QStringLiteral("005 Leçon courte") << QStringLiteral("Leçon courte");
    }
    void aUtf8TitleIsReadWhole() {
        QFETCH(QByteArray, content);
        QFETCH(QString, entry);
        QFETCH(QString, titleEnd);
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("LEC_005.TXT")), content);
        const QList<LessonList::Entry> entries = LessonList::RemplitLecons(folder.path(), learner_);
        QCOMPARE(entries.size(), 1);
        QVERIFY2(entries.first().text.startsWith(entry), qPrintable(entries.first().text));
        // The whole title, for the child who selects the lesson.
        QVERIFY2(entries.first().title.endsWith(titleEnd), qPrintable(entries.first().title));
    }

    void arrivalSelection() {
        const QLocale french(QStringLiteral("fr_FR"));
        QList<LessonList::Entry> entries = LessonList::RemplitLecons(lessons_, learner_);
        QCOMPARE(LessonList::arrivalSelection(entries, french), 1);
        // new.csv is never written, so no lesson has a note and the first is selected; an empty
        // list gives -1.
        const QList<LessonList::Entry> fresh =
            LessonList::RemplitLecons(lessons_, dir_.filePath(QStringLiteral("new.csv")));
        QCOMPARE(LessonList::arrivalSelection(fresh, french), 0);
        QCOMPARE(LessonList::arrivalSelection({}, french), -1);
        // Notes written with a comma are found on a system that writes points.
        QCOMPARE(LessonList::arrivalSelection(entries, QLocale::c()), 1);
    }

    void passedLessons_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("passed");
        QTest::addRow("09,00") << "09,00" << true;
        QTest::addRow("09,50") << "09,50" << true;
        QTest::addRow("09.50") << "09.50" << true;
        QTest::addRow("08,90") << "08,90" << false;
        QTest::addRow("08.90") << "08.90" << false;
        QTest::addRow("10,00") << "10,00" << true;
        QTest::addRow("no note") << "" << false;
        QTest::addRow("comma read on a system with points") << "09,50" << true;
    }
    void passedLessons() {
        QFETCH(QString, note);
        QFETCH(bool, passed);
        // The title ends in a number to show that 2015 is not taken for a note, above all in the
        // row without one.
        const QString text = LessonList::entryText(QStringLiteral("LEC_001.TXT"),
                                                   QStringLiteral("ti   Lecture 2015"), note);
        // Each note is read under both locales, so comma and point both have to work whatever the
        // system writes.
        QCOMPARE(LessonList::isPassed(text, QLocale(QStringLiteral("fr_FR"))), passed);
        QCOMPARE(LessonList::isPassed(text, QLocale::c()), passed);
    }
};

SUITE_TEST_GUILESS_MAIN(TestLessonList)
#include "tst_lessonlist.moc"
