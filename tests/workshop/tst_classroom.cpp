/*
 * Writes one set of results files into a temporary folder and checks what the class room makes of
 * them: the table of children and lessons, a child's page, the lessons page, the exported table
 * and the printed pages. Each test opens its own ClassRoom on the shared folder, so what passes
 * from one test to the next goes through files. The results are written once at the start, while a
 * name given to AB stays on disk for the tests that follow.
 */
#include "childpage.h"
#include "classcolours.h"
#include "classnames.h"
#include "classresults.h"
#include "classroom.h"
#include "classtablemodel.h"
#include "pdftext.h"
#include "recordpdf.h"
#include "testmain.h"
#include "textfile.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QPrinter>
#include <QScatterSeries>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXYSeries>

// The class room as a teacher uses it: the class at a glance, a child's page, the
// lessons page, a name given to a code, the table exported and a view printed.
class TestClassRoom : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString bilans() const { return dir_.filePath(QStringLiteral("Bilans")); }

    // The cell of a child (by code) and a column, as the table shows it.
    static QModelIndex cellOf(const ClassRoom &room, const QString &code, int column) {
        // The search goes through the view's own model, so the row found is the one in the present
        // sort order, and the index serves for reading and for setData alike.
        const QAbstractItemModel *model = room.table()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, ClassTableModel::Code).data() == code) {
                return model->index(row, column);
            }
        }
        return {};
    }

private Q_SLOTS:
    // Qt Test runs this once before the tests and skips them all if it fails, since without the
    // results they have nothing to read.
    void initTestCase() { QVERIFY(ClassResults::write(bilans())); }

    void theClassAtAGlance() {
        ClassRoom room;
        room.openFolder(dir_.path());
        const QAbstractItemModel *table = room.table()->model();
        QCOMPARE(table->rowCount(), 3);
        // The lesson columns follow the fixed ones: FirstLesson is lesson 001 and FirstLesson + 1
        // is lesson 002.
        QCOMPARE(table->columnCount(), ClassTableModel::FirstLesson + 2);
        const QModelIndex stuck =
            cellOf(room, QStringLiteral("AB"), ClassTableModel::FirstLesson + 1);
        QCOMPARE(stuck.data().toString(), QStringLiteral("07,50 (3)"));
        QCOMPARE(stuck.data(Qt::BackgroundRole).value<QColor>(), ClassColours::stuck());
        const QModelIndex passed = cellOf(room, QStringLiteral("AB"), ClassTableModel::FirstLesson);
        QCOMPARE(passed.data(Qt::BackgroundRole).value<QColor>(), ClassColours::passed());
        QVERIFY(cellOf(room, QStringLiteral("AB"), ClassTableModel::Code)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("abîmée")));
        // CD has no note for this lesson, and the cell must then hold no value at all, neither a
        // zero nor an empty text.
        QVERIFY(!cellOf(room, QStringLiteral("CD"), ClassTableModel::FirstLesson).data().isValid());
        // By last activity, the latest first; by a lesson's note, the lowest first.
        room.table()->sortByColumn(ClassTableModel::LastActivity, Qt::DescendingOrder);
        // The table variable is the model behind the view, so its rows move with each sort; the
        // indexes taken above are not used again after it.
        QCOMPARE(table->index(0, ClassTableModel::Code).data().toString(), QStringLiteral("EF"));
        QCOMPARE(table->index(2, ClassTableModel::Code).data().toString(), QStringLiteral("CD"));
        room.table()->sortByColumn(ClassTableModel::FirstLesson + 1, Qt::AscendingOrder);
        QCOMPARE(table->index(1, ClassTableModel::Code).data().toString(), QStringLiteral("AB"));
        QCOMPARE(table->index(2, ClassTableModel::Code).data().toString(), QStringLiteral("EF"));
    }

    // A name typed in the table is kept in the workshop's own file, read again when
    // the folder opens; no results file changes.
    void aNameIsGivenToACode() {
        const QByteArray before = TextFile::readBytes(bilans() + QStringLiteral("/AB.csv"));
        {
            // The first room is destroyed at the end of this block, so the name read afterwards
            // can come from the file alone.
            ClassRoom room;
            room.openFolder(dir_.path());
            QVERIFY(room.table()->model()->setData(
                cellOf(room, QStringLiteral("AB"), ClassTableModel::Name), QStringLiteral("Léa")));
        }
        QCOMPARE(ClassNames::read(ClassNames::pathFor(dir_.path())).value(QStringLiteral("AB")),
                 QStringLiteral("Léa"));
        QCOMPARE(TextFile::readBytes(bilans() + QStringLiteral("/AB.csv")), before);
        ClassRoom again;
        again.openFolder(dir_.path());
        QCOMPARE(cellOf(again, QStringLiteral("AB"), ClassTableModel::Name).data().toString(),
                 QStringLiteral("Léa"));
    }

    void aChildsPage() {
        ClassRoom room;
        room.openFolder(dir_.path());
        room.showChild(QStringLiteral("AB"));
        QCOMPARE(room.pages()->currentWidget(), room.childPage());
        QTableWidget *lines = room.childPage()->lines();
        // The damaged line keeps its own row, the fifth, so the table has six rows while the first
        // series has five points.
        QCOMPARE(lines->rowCount(), 6);
        QVERIFY(lines->item(4, 0)->text().startsWith(QStringLiteral("Ligne abîmée")));
        QCOMPARE(lines->item(5, 5)->text(), QStringLiteral("07,50"));
        QCOMPARE(lines->item(5, 5)->background().color(), ClassColours::stuck());
        const QList<QAbstractSeries *> series = room.childPage()->chart()->chart()->series();
        QCOMPARE(series.size(), 3);
        QCOMPARE(static_cast<QXYSeries *>(series.at(0))->count(), 5);
        QCOMPARE(static_cast<QXYSeries *>(series.at(2))->count(), 3);
        // The points are numbered from 1: index 3 is the fourth, at x = 4, with the note that the
        // printed page shows as 06,67.
        QCOMPARE(static_cast<QXYSeries *>(series.at(0))->at(3), QPointF(4, 6.67));
    }

    void theLessonsPage() {
        ClassRoom room;
        room.openFolder(dir_.path());
        QTableWidget *lessons = room.lessonsTable();
        QCOMPARE(lessons->rowCount(), 2);
        QCOMPARE(lessons->item(0, 0)->text(), QStringLiteral("002"));
        QCOMPARE(lessons->item(0, 2)->text(), QStringLiteral("08,75"));
        QCOMPARE(lessons->item(0, 4)->text(), QStringLiteral("1"));
    }

    // The table for a spreadsheet, in the results files' own form; the class's page
    // and a child's page on A4, read back.
    void theTableIsExportedAndTheViewsPrinted() {
        ClassRoom room;
        room.openFolder(dir_.path());
        room.table()->model()->setData(cellOf(room, QStringLiteral("AB"), ClassTableModel::Name),
                                       QStringLiteral("Léa"));
        const QString exported = dir_.filePath(QStringLiteral("classe.csv"));
        QString error;
        QVERIFY2(room.exportTable(exported, &error), qPrintable(error));
        const QByteArray bytes = TextFile::readBytes(exported);
        // The file is in a one-byte encoding with tabs between the fields: \xe8 is è and \xe9 is
        // é.
        QVERIFY(bytes.startsWith("Code\tNom\tDerni\xe8re activit\xe9\t001 Les voyelles"));
        // The literal is cut after \xe9 because the letter a that follows is a hexadecimal digit
        // and would be taken into the escape.
        QVERIFY(bytes.contains("\r\nAB\tL\xe9"
                               "a\t09/11/2026\t09,00\t07,50\r\n"));

        const QString folder = dir_.filePath(QStringLiteral("pdf"));
        QDir().mkpath(folder);
        // RecordPdf::write supplies the printer and the inner lambda draws the page on it; the
        // path it returns is what PdfText reads back.
        const auto printed = [&folder](const QString &html) {
            return RecordPdf::write(
                folder, [&html](QPrinter &printer) { ClassRoom::printPage(html, printer); });
        };
        const QString classPdf = printed(room.currentPage());
        QVERIFY(!classPdf.isEmpty());
        // A4 is 210 by 297 mm; at 72 points to the inch, 210 / 25.4 * 72 gives 595 and 297 / 25.4
        // * 72 gives 842.
        QCOMPARE(PdfText::pageSize(classPdf), QStringLiteral("595 x 842"));
        const QString classText = PdfText::pages(classPdf).join(u'\n');
        QVERIFY2(classText.contains(QStringLiteral("Classe de")), qPrintable(classText));
        QVERIFY2(classText.contains(QStringLiteral("Manquées")), qPrintable(classText));
        QVERIFY(classText.contains(QStringLiteral("AB (Léa)")));
        QVERIFY(classText.contains(QStringLiteral("002 (07,50)")));
        room.showChild(QStringLiteral("AB"));
        const QString childText = PdfText::pages(printed(room.currentPage())).join(u'\n');
        QVERIFY2(childText.contains(QStringLiteral("Ligne abîmée")), qPrintable(childText));
        QVERIFY(childText.contains(QStringLiteral("06,67")));
        QVERIFY(childText.contains(QStringLiteral("(bloqué)")));
    }
};

SUITE_TEST_MAIN(TestClassRoom)
#include "tst_classroom.moc"
