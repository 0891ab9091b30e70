/*
 * Follows a child's results from one line of text up to the class table: a line is split into
 * fields, lines are gathered into lessons for each child, lessons are summed over the class, and
 * the whole is exported. One temporary folder, filled once before the first test, serves them all,
 * so a test that adds a results file has to remove it again. Names live beside the results in a
 * file of their own. One test writes from a second thread while the main one reads.
 */
#include "classbook.h"
#include "classexport.h"
#include "classnames.h"
#include "classresults.h"
#include "resultsfile.h"
#include "testmain.h"
#include "textfile.h"

#include <atomic>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

// A class's results read as the class room reads them: each line's fields, both
// decimal separators, damaged lines kept apart, a file appended while it is read;
// the names given to codes kept apart from the results; the table exported.
class TestClassBook : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Only the path of the results folder; initTestCase has to fill it before a test reads it.
    QString results() const { return dir_.filePath(QStringLiteral("Bilans")); }

private Q_SLOTS:
    void initTestCase() { QVERIFY(ClassResults::write(results())); }

    void aLineReadsIntoItsFields_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("note");
        QTest::addRow("comma") << "004\t2026/12/01\tLes sons [an]\t15\t02\t08,67" << true << 4
                               << "Les sons [an]" << 8.67;
        QTest::addRow("point") << "004\t2026.12.01\tLes sons [an]\t15\t02\t08.67" << true << 4
                               << "Les sons [an]" << 8.67;
        // Splitting on tabs gives seven pieces here instead of six. The title must take up
        // whatever lies between the date and the last three fields.
        QTest::addRow("a tab in the title") << "012\t2026-12-01\tLire\tet écrire\t10\t00\t10,00"
                                            << true << 12 << "Lire\tet écrire" << 10.0;
        // A damaged line still gives what can be read: "08," yields 8.0, but whole is false, so
        // the note cannot pass for a real one.
        QTest::addRow("cut short") << "004\t2026/12/01\tLes sons [an]\t15\t02\t08," << false << 4
                                   << "Les sons [an]" << 8.0;
        QTest::addRow("no date") << "004\thier\tLes sons\t15\t02\t08,67" << false << 4 << "Les sons"
                                 << 8.67;
        // With only two fields nothing is taken, not even the number 004, and the fields stay at
        // zero or empty.
        QTest::addRow("too few fields") << "004\t2026/12/01" << false << 0 << "" << 0.0;
    }
    void aLineReadsIntoItsFields() {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(double, note);
        const ResultsFile::Line line = ResultsFile::readLine(text);
        QCOMPARE(line.whole, whole);
        QCOMPARE(line.number, number);
        QCOMPARE(line.title, title);
        QCOMPARE(line.note, note);
        // The text is kept as it was read, for damaged lines too.
        QCOMPARE(line.text, text);
    }

    void aClassIsReadChildByChild() {
        const QList<ClassBook::Child> children = ClassBook::read(results());
        QCOMPARE(children.size(), 3);
        QCOMPARE(children.at(0).code, QStringLiteral("AB"));
        QCOMPARE(children.at(1).code, QStringLiteral("CD"));
        const ClassBook::Child &ab = children.at(0);
        // Six lines, one of them damaged, leave five that count: two tries of lesson 1 and three
        // of lesson 2. The damaged line stays in the list but adds no try.
        QCOMPARE(ab.lines.size(), 6);
        QCOMPARE(ab.damaged, 1);
        QCOMPARE(ab.lessons.size(), 2);
        // Lessons are looked up by their number, not by position; value() would give an empty
        // lesson if the number were absent.
        const ClassBook::Lesson first = ab.lessons.value(1);
        QCOMPARE(first.tries, 2);
        QCOMPARE(first.lastNote, 9.0);
        QVERIFY(first.passed());
        QVERIFY(!first.stuck());
        const ClassBook::Lesson second = ab.lessons.value(2);
        QCOMPARE(second.tries, 3);
        QCOMPARE(second.failures, 3);
        QCOMPARE(second.lastNote, 7.5);
        // Three failures in three tries make the lesson stuck, while lesson 1 was passed in the
        // end and is not.
        QVERIFY(second.stuck());
        QCOMPARE(ab.lastActivity, QDate(2026, 11, 9));
        // A child with a file but no lesson is still listed, with an invalid date that callers
        // must test before showing it.
        QVERIFY(children.at(1).lessons.isEmpty());
        QVERIFY(!children.at(1).lastActivity.isValid());
    }

    void theLessonsMostFailedComeFirst() {
        const QList<ClassBook::LessonSummary> lessons =
            ClassBook::lessons(ClassBook::read(results()));
        QCOMPARE(lessons.size(), 2);
        // Lesson 2 comes before lesson 1 because the order follows the failures, 3 against 1, and
        // not the numbers.
        QCOMPARE(lessons.at(0).number, 2);
        QCOMPARE(lessons.at(0).children, 2);
        QCOMPARE(lessons.at(0).passed, 1);
        QCOMPARE(lessons.at(0).failures, 3);
        // The average takes each child's last note once: (7.5 + 10) / 2 = 8.75, for AB and EF.
        // AB's earlier tries do not weigh on it.
        QCOMPARE(lessons.at(0).average, 8.75);
        QCOMPARE(lessons.at(1).number, 1);
        QCOMPARE(lessons.at(1).failures, 1);
    }

    // A child finishes lessons while the teacher reads the class: every read sees
    // whole lines only, and never fewer than the read before.
    void aFileAppendedWhileItIsRead() {
        const QString path = results() + QStringLiteral("/GH.csv");
        QVERIFY(ResultsFile::create(path));
        // Shared by both threads, hence atomic: the writer sets it and the reading loop polls it.
        std::atomic<bool> done = false;
        std::thread child([&] {
            for (int lesson = 1; lesson <= 300; ++lesson) {
                if (!ResultsFile::EcritBilan(
                        path, lesson % 40,
                        QStringLiteral("\t2026/12/01\tLecture\t10\t01\t09,00"))) {
                    // A failed write stops the writer but still reaches done = true, so the reader
                    // is not left looping; the count of 300 at the end then shows the loss.
                    break;
                }
            }
            done = true;
        });
        qsizetype seen = 0;
        // Faults are only noted during the loop. A QVERIFY there would return from the test with
        // the thread still joinable, and destroying such a std::thread ends the program.
        bool wrong = false;
        while (!done) {
            const ClassBook::Child read = ClassBook::readChild(QStringLiteral("GH"), path);
            qsizetype whole = 0;
            for (const ResultsFile::Line &line : read.lines) {
                if (line.whole) {
                    ++whole;
                    // Every line is written with 10 items and a note of 9, so a whole line with
                    // other values was read half written.
                    wrong = wrong || line.note != 9.0 || line.items != 10;
                }
            }
            // The file only grows, so fewer whole lines than in the read before means that some
            // were lost from view.
            wrong = wrong || whole < seen;
            seen = whole;
        }
        child.join();
        QVERIFY(!wrong);
        // Read again after join(), when nothing more can be written: the loop may have stopped
        // before seeing the last lines.
        const ClassBook::Child last = ClassBook::readChild(QStringLiteral("GH"), path);
        QCOMPARE(last.lines.size(), 300);
        QCOMPARE(last.damaged, 0);
        // The tests after this one expect three children and three files in the folder.
        QFile::remove(path);
    }

    // Names go to the workshop's own file; the results files are never written.
    void namesAreKeptApartFromTheResults() {
        const QByteArray before = TextFile::readBytes(results() + QStringLiteral("/AB.csv"));
        const QString names = ClassNames::pathFor(dir_.path());
        QVERIFY(ClassNames::save(names, QStringLiteral("AB"), QStringLiteral("Léa\tMartin")));
        QVERIFY(ClassNames::save(names, QStringLiteral("EF"), QStringLiteral("Noé")));
        // The tab inside the name comes back as a space.
        QCOMPARE(ClassNames::read(names).value(QStringLiteral("AB")), QStringLiteral("Léa Martin"));
        // Saving an empty name removes the entry, which leaves AB alone.
        QVERIFY(ClassNames::save(names, QStringLiteral("EF"), QString()));
        QCOMPARE(ClassNames::read(names).size(), 1);
        QCOMPARE(TextFile::readBytes(results() + QStringLiteral("/AB.csv")), before);
        // Still three files: the names were written to the parent folder, not among the results.
        QCOMPARE(QDir(results()).entryList(QDir::Files).size(), 3);
    }

    void theTableIsExportedForASpreadsheet() {
        const QString text = ClassExport::table(ClassBook::read(results()),
                                                {{QStringLiteral("AB"), QStringLiteral("Léa")}});
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        // Lesson columns go by number, unlike the summary sorted by failures, and each heading
        // joins the three-digit number and the title.
        QCOMPARE(lines.at(0), QStringLiteral("Code\tNom\tDernière activité\t001 Les voyelles\t"
                                             "002 Le son [o]"));
        QCOMPARE(lines.at(1), QStringLiteral("AB\tLéa\t09/11/2026\t09,00\t07,50"));
        // A child without name, date or notes keeps its four tabs, so that every row has five
        // columns.
        QCOMPARE(lines.at(2), QStringLiteral("CD\t\t\t\t"));
        QCOMPARE(lines.at(3), QStringLiteral("EF\t\t10/11/2026\t\t10,00"));
        // The last row also ends with CR LF, so the split leaves an empty string after it.
        QCOMPARE(lines.at(4), QString());
    }
};

SUITE_TEST_GUILESS_MAIN(TestClassBook)
#include "tst_classbook.moc"
