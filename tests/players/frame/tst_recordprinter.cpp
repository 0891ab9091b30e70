/*
 * Prints records through RecordPrinter and reads the PDF files back to check their pages, headings
 * and wrapping, and what becomes of the file. The layout tests draw with ImprimeBilan on an A4 PDF
 * of their own, so they run whether or not a printer is installed. The later tests call
 * RecordPrinter::print with HOME pointed at a temporary folder and recorders installed in place of
 * the document opener and the dialogs. Those tests cover the case without a printer and skip
 * themselves when one is found.
 */
#include "desktopsetup.h"
#include "fulldisk.h"
#include "pdftext.h"
#include "recorders.h"
#include "recordprinter.h"
#include "services.h"
#include "testmain.h"

#include <QApplication>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A word of a PDF page and its box, in points from the page's top-left corner.
struct Word {
    QString text;
    QRectF box;
};

// The words of one page (from 1), read back with pdftotext.
QList<Word> wordsOf(const QString &pdf, int page) {
    // Both -f and -l get the same number, so just that page is converted, and the final "-" sends
    // the result to standard output, where it is read below. If the tool cannot be started there
    // is no output and the list comes back empty.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    // The first four captures are the corners of the box and the fifth is the text, which stops at
    // the next "<". The expression is static, so it is compiled once for all calls.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    auto matches = word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()));
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The rectangle is built from its two corners, so bottom() gives back yMax as printed by
        // the tool, without any rounding to whole points.
        words.append({match.captured(5),
                      QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
    }
    return words;
}

// Each screen gives two lines, a rule of 50 dashes and a result, between two heading lines and the
// score: record(2) has 2 + 4 + 1 = 7 lines. The number of screens is thus what decides how many
// pages are filled.
QString record(int screens) {
    QString text = QStringLiteral("$[A]11 décembre 26 - Léa\r\n$[A]Lecture - Les animaux\r\n");
    for (int i = 1; i <= screens; ++i) {
        text += QString(50, u'-') +
                QStringLiteral("\r\n$[V]Ecran n°%1 : aucune erreur sur une suite de 4 "
                               "éléments à trouver.\r\n")
                    .arg(i);
    }
    return text + QStringLiteral("$[A]Score : 7/10\r\n");
}

} // namespace

// The tests share dir_, which lives as long as the test object. Each layout test uses its own file
// names there, so no test reads a PDF left by another.
class TestRecordPrinter : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The margins are zero so that the whole sheet is left to ImprimeBilan, and the width given
    // here is what narrows the text. The writer is destroyed on return, before the caller opens
    // the file.
    QString printTo(const QString &name, const QString &text, double width) {
        const QString path = dir_.filePath(name);
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        RecordPrinter::ImprimeBilan(writer, QStringLiteral("Léa"), text, width);
        return path;
    }

private Q_SLOTS:
    void initTestCase() { DesktopSetup::prepare(*qApp); }

    void shortRecordOnOnePage() {
        const QStringList pages =
            PdfText::pages(printTo(QStringLiteral("court.pdf"), record(2), 190));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages.first().contains(QStringLiteral("11 décembre 26 - Léa")));
        QVERIFY(pages.first().contains(QStringLiteral("Ecran n°2 : aucune erreur")));
        // The "$[A]" and "$[V]" marks choose a look and must not reach the paper. The first page
        // carries no page number either: headings begin on page 2.
        QVERIFY(!pages.first().contains(QStringLiteral("$[")));
        QVERIFY(!pages.first().contains(QStringLiteral("Page 1")));
    }

    void exerciseBookPagesCarryHeadingsFromPageTwo() {
        // The phrase comes six times, about 217 characters in all, too long for one line of the
        // narrow page. The word "ferme" occurs nowhere else in the record, so counting six of them
        // on the first page shows that wrapping lost nothing.
        const QString longLine = QStringLiteral("Descriptif : ") +
                                 QStringLiteral("retrouver les animaux de la ferme ").repeated(6);
        const QStringList pages = PdfText::pages(printTo(
            QStringLiteral("cahier.pdf"), longLine + QStringLiteral("\r\n") + record(80), 145));
        // With three pages or more, page 2 is neither the first nor the last, so its heading and
        // the score are looked for on different pages.
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.at(1).contains(QStringLiteral("Page 2")));
        QVERIFY(pages.at(1).contains(QStringLiteral("Léa")));
        QVERIFY(pages.last().contains(QStringLiteral("Score : 7/10")));
        // The long line is wrapped to the narrow page: its words go on on the next lines.
        QVERIFY(pages.first().count(QStringLiteral("ferme")) == 6);
    }

    void theFirstLineOfAPageStartsBelowItsHeading_data() {
        QTest::addColumn<double>("width");
        QTest::addRow("A4") << 190.0;
        QTest::addRow("exercise book") << 145.0;
    }
    void theFirstLineOfAPageStartsBelowItsHeading() {
        QFETCH(double, width);
        const QString pdf = printTo(QStringLiteral("entete.pdf"), record(80), width);
        const QList<Word> words = wordsOf(pdf, 2);
        // "Page" occurs in no line of the record, so the first match is the heading's own word.
        const auto heading = std::find_if(words.begin(), words.end(),
                                          [](const Word &word) { return word.text == "Page"; });
        QVERIFY(heading != words.end());
        double firstLine = 1e9;
        for (const Word &word : words) {
            // The other words of the heading have nearly the same top as "Page", and the margin of
            // one point leaves them out. With a heading at 30, a word at 30.4 is passed over and
            // one at 45 counts as text.
            if (word.box.top() > heading->box.top() + 1) {
                firstLine = std::min(firstLine, word.box.top());
            }
        }
        QVERIFY2(firstLine >= heading->box.bottom(),
                 qPrintable(QStringLiteral("first line at %1 pt, heading down to %2 pt")
                                .arg(firstLine)
                                .arg(heading->box.bottom())));
    }

    void a4PagesHoldMore() {
        const auto a4 =
            int(PdfText::pages(printTo(QStringLiteral("a4.pdf"), record(80), 190)).size());
        const auto book =
            int(PdfText::pages(printTo(QStringLiteral("cahier2.pdf"), record(80), 145)).size());
        QVERIFY2(a4 < book, qPrintable(QStringLiteral("%1 / %2").arg(a4).arg(book)));
    }

    void withoutAPrinterTheRecordBecomesAPdfThatIsOpened() {
        // The environment belongs to the whole process and is not restored afterwards, so a test
        // that needs another folder must set HOME again before it prints.
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(dir_.filePath(QStringLiteral("Documents"))));
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        const QString pdf = RecordPrinter::print(QStringLiteral("Léa"), record(1), 190);
        if (pdf.isEmpty()) {
            QSKIP("a printer is installed on this machine");
        }
        QCOMPARE(documents->opened, QStringList{pdf});
        QVERIFY(PdfText::pages(pdf).first().contains(QStringLiteral("Lecture - Les animaux")));
    }

    void aPdfThatNoProgramOpensSaysWhereItIs() {
        qputenv("HOME", QFile::encodeName(dir_.path()));
        qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(dir_.filePath(QStringLiteral("Documents"))));
        auto *documents = install<RecordingDocuments>(Services::setDocuments);
        // This must be set before print, which asks the opener as soon as the PDF is written. The
        // file has to stay on disk even so, since the warning sends the teacher to it.
        documents->result = DocumentOpener::NoAssociation;
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        const QString pdf = RecordPrinter::print(QStringLiteral("Léa"), record(1), 190);
        if (pdf.isEmpty()) {
            QSKIP("a printer is installed on this machine");
        }
        QCOMPARE(dialogs->warnings.size(), 1);
        QVERIFY(dialogs->warnings.first().text.contains(pdf));
        QVERIFY(QFile::exists(pdf));
    }

    // Two records printed within one second: two files, the first one kept.
    void twoPrintsMakeTwoFiles() {
        // A home of its own makes the file count at the end cover these two prints alone.
        const QTemporaryDir home;
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString documents = home.filePath(QStringLiteral("Documents"));
        install<RecordingDocuments>(Services::setDocuments);
        const QString first = RecordPrinter::print(QStringLiteral("Léa"), record(1), 190);
        if (first.isEmpty()) {
            QSKIP("a printer is installed on this machine");
        }
        const QString second = RecordPrinter::print(QStringLiteral("Paul"), record(2), 190);
        QVERIFY(first != second);
        // Only record(2) has a second screen, so its absence from the first file shows that the
        // second print did not overwrite it.
        QVERIFY(!PdfText::pages(first).join(QString()).contains(QStringLiteral("Ecran n°2")));
        QVERIFY(PdfText::pages(second).join(QString()).contains(QStringLiteral("Ecran n°2")));
        // Nothing else is left in the folder: no temporary file.
        QCOMPARE(QDir(documents).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A full disk: the teacher is told why, and no empty or cut file is left.
    void aFullDiskLeavesNoFileAndSaysSo() {
        const QTemporaryDir home;
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString documents = home.filePath(QStringLiteral("Documents"));
        // Declared after home, the disk is destroyed before the temporary folder that holds it.
        const FullDisk disk(documents);
        if (!disk.mounted()) {
            QSKIP("a small disk can only be mounted as root");
        }
        // The printer is looked up directly here: an empty path is the result this test expects,
        // so it cannot also be the sign that a printer was used.
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            QSKIP("a printer is installed on this machine");
        }
        auto *opened = install<RecordingDocuments>(Services::setDocuments);
        auto *dialogs = install<RecordingDialogs>(Services::setDialogs);
        disk.fill();
        // The message must be announced before the print. QTest also fails the test if the warning
        // never comes.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("bilan non enregistré")));
        QCOMPARE(RecordPrinter::print(QStringLiteral("Léa"), record(40), 190), QString());
        QVERIFY(opened->opened.isEmpty());
        QCOMPARE(dialogs->warnings.size(), 1);
        QVERIFY2(dialogs->warnings.first().text.contains(
                     QStringLiteral("Le bilan n'a pas pu être enregistré")),
                 qPrintable(dialogs->warnings.first().text));
        QVERIFY(dialogs->warnings.first().text.contains(QStringLiteral("le disque est plein")));
        // Hidden files are listed too, so a temporary file whose name starts with a dot would
        // show. Only the file that fills the disk may remain.
        QCOMPARE(QDir(documents).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("remplissage")});
    }
};

SUITE_TEST_MAIN(TestRecordPrinter)
#include "tst_recordprinter.moc"
