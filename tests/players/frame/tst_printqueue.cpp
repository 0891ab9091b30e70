#include "desktopsetup.h"
#include "pdftext.h"
#include "printqueue.h"
#include "recordprinter.h"
#include "testmain.h"

#include <QApplication>
#include <QHash>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString record() {
    QString text = QStringLiteral("$[A]13 décembre 26 - Léa\r\n$[A]Lecture - Les animaux\r\n");
    for (int i = 1; i <= 150; ++i) {
        text += QStringLiteral("$[V]Ecran n°%1 : aucune erreur sur la ferme\r\n").arg(i);
    }
    return text + QStringLiteral("$[A]Score : 9/10\r\n");
}

// The same record written by the program straight into a PDF file, as a reference.
QString printedStraight(const QString &path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    RecordPrinter::ImprimeBilan(printer, QStringLiteral("Léa"), record(), 190);
    return path;
}

QList<qsizetype> wordLengths(const QStringList &words) {
    QList<qsizetype> lengths;
    for (const QString &word : words) {
        lengths.append(word.size());
    }
    return lengths;
}

} // namespace

// The record printed as a class prints it: through a real CUPS queue, here one
// whose printer (cups-pdf) writes a PDF, read back page by page. That printer
// rewrites the document with ghostscript, which keeps each letter's drawing but
// not which letter it is: the pages are read back beside the program's own PDF of
// the same record, line for line, word for word, letter for letter.
class TestPrintQueue : public QObject {
    Q_OBJECT

    PrivatePrintQueue queue_;
    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase() {
        const QString unavailable = PrivatePrintQueue::unavailable();
        if (!unavailable.isEmpty()) {
            QSKIP(qPrintable(unavailable));
        }
        QString error;
        QVERIFY2(queue_.start(&error), qPrintable(error));
        DesktopSetup::prepare(*qApp);
    }

    void theRecordGoesThroughTheQueueOnA4PagesWithTheirHeadings() {
        QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), QStringLiteral("TilvanoPDF"));
        // Printed on the printer: the program writes no PDF of its own.
        QCOMPARE(RecordPrinter::print(QStringLiteral("Léa"), record(), 190), QString());
        const QString pdf = queue_.waitForPdf(90000);
        QVERIFY2(!pdf.isEmpty(), "the queue wrote no PDF");
        QCOMPARE(PdfText::pageSize(pdf), QStringLiteral("595 x 842"));

        const QString reference = printedStraight(dir_.filePath(QStringLiteral("bilan.pdf")));
        const QStringList expected = PdfText::pages(reference);
        QVERIFY(expected.at(1).contains(QStringLiteral("Page 2")));
        const QStringList printed = PdfText::pages(pdf);
        QCOMPARE(printed.size(), expected.size());
        // Each page has the program's lines, its heading included; the record's
        // lines word for word, their letters drawn one for one, always the same way.
        QHash<QChar, QChar> letters;
        for (qsizetype page = 0; page < expected.size(); ++page) {
            const QStringList meant = expected.at(page).split(u'\n', Qt::SkipEmptyParts);
            const QStringList drawn = printed.at(page).split(u'\n', Qt::SkipEmptyParts);
            QCOMPARE(drawn.size(), meant.size());
            for (qsizetype line = 0; line < meant.size(); ++line) {
                // The headings' font maps a letter to a space: their lines are
                // counted, the record's lines read.
                if (!meant.at(line).contains(QStringLiteral("Ecran"))) {
                    continue;
                }
                const QStringList meantWords = meant.at(line).simplified().split(u' ');
                const QStringList drawnWords = drawn.at(line).simplified().split(u' ');
                QCOMPARE(wordLengths(drawnWords), wordLengths(meantWords));
                const QString from = meantWords.join(QString());
                const QString to = drawnWords.join(QString());
                for (qsizetype i = 0; i < from.size(); ++i) {
                    QCOMPARE(letters.value(from.at(i), to.at(i)), to.at(i));
                    letters.insert(from.at(i), to.at(i));
                }
            }
        }
        QSet<QChar> drawnLetters;
        for (const QChar letter : std::as_const(letters)) {
            drawnLetters.insert(letter);
        }
        QCOMPARE(drawnLetters.size(), letters.size());
    }
};

SUITE_TEST_MAIN(TestPrintQueue)
#include "tst_printqueue.moc"
