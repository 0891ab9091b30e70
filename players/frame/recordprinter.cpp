/*
 * Lays out a results record line by line on a paged device, and decides whether pages go to paper
 * or to a PDF. PagePrinter keeps a running height in device dots, which each printed or empty line
 * moves down and each new page resets. ResultsRecord::pieces cuts the text by asking PagePrinter
 * for widths, so wrapping follows the fonts of the device drawn on. printWith knows nothing of
 * records: it hands a printer to the drawing it is given, and falls back on RecordPdf when there
 * is no default printer.
 */
#include "recordprinter.h"

#include "dialogs.h"
#include "documents.h"
#include "keyfile.h"
#include "palette.h"
#include "recordpdf.h"
#include "resultsrecord.h"
#include "services.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <vector>

namespace {

constexpr double kLeftMm = 10;

// Serves for one record: its construction starts painting on the device and run ends it. Callers
// give millimetres, while y_ and the drawing calls are in dots.
class PagePrinter {
public:
    // The vertical resolution serves for both directions: at 600 dots per inch, 600 / 25.4 gives
    // about 23.6 dots per millimetre.
    PagePrinter(QPagedPaintDevice &device, const QString &learner, double widthMm)
        : device_(device), painter_(&device), learner_(learner), widthMm_(widthMm),
          dotsPerMm_(device.logicalDpiY() / 25.4) {}

    double mm(double value) const { return value * dotsPerMm_; }

    QFont font(double points, bool bold, bool italic) const {
        QFont result(QStringLiteral("Arial"));
        result.setPointSizeF(points);
        result.setBold(bold);
        result.setItalic(italic);
        return result;
    }

    // Answers millimetres, the unit of the width given to pieces; a result in dots would wrap
    // nearly every line.
    double widthOf(const QString &text, const ResultsRecord::Look &look) {
        // The four looks' metrics are made once: a record is measured many times.
        if (metrics_.empty()) {
            for (const double points : {10.0, 12.0}) {
                for (const bool bold : {false, true}) {
                    metrics_.emplace_back(font(points, bold, false), &device_);
                }
            }
        }
        // The loops above store 10 points plain, 10 bold, 12 plain, 12 bold, so a large plain look
        // is 0 + 2 = index 2. The sizes must stay those that run prints with, or lines are
        // measured in one font and drawn in another.
        return metrics_[std::size_t(look.bold) + 2 * std::size_t(look.large)].horizontalAdvance(
                   text) /
               dotsPerMm_;
    }

    void emptyLine(double points) {
        y_ += QFontMetricsF(font(points, false, false), &device_).height();
    }

    void printLine(const QString &text, const QFont &lineFont, const QColor &colour) {
        painter_.setFont(lineFont);
        painter_.setPen(colour);
        const QFontMetricsF metrics(lineFont, &device_);
        // Text is drawn from its baseline, so the ascent is added to make y_ the top of the line.
        painter_.drawText(QPointF(mm(kLeftMm), y_ + metrics.ascent()), text);
        y_ += metrics.height();
    }

    // For a 145 mm record the upright line stands at 165 mm; both lines meet at the corner 210 mm
    // down.
    void cutLines() {
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.drawLine(QPointF(mm(widthMm_ + 20), mm(10)), QPointF(mm(widthMm_ + 20), mm(210)));
        painter_.drawLine(QPointF(mm(10), mm(210)), QPointF(mm(widthMm_ + 20), mm(210)));
    }

    // The page number goes up before the heading is printed, so the first heading reads "Page 2";
    // page 1 has none.
    void newPage() {
        device_.newPage();
        ++page_;
        y_ = 0;
        const QFont heading = font(8, false, true);
        emptyLine(8);
        printLine(learner_ + QString(10, u' ') + QStringLiteral("Page %1").arg(page_), heading,
                  Qt::black);
        // The rule lies half a heading line below the heading, and the page's first
        // line starts under the rule.
        const double lineY = y_ + QFontMetricsF(heading, &device_).height() / 2;
        painter_.setPen(QPen(Qt::black, mm(0.2)));
        painter_.drawLine(QPointF(mm(kLeftMm), lineY), QPointF(mm(kLeftMm + widthMm_), lineY));
        y_ = lineY + mm(1);
    }

    int run(const QString &text) {
        emptyLine(10);
        // Any width under 160 mm gets the exercise-book layout: 145 does, 190 does not.
        const bool bookPage = widthMm_ < 160;
        const auto measure = [this](const QString &piece, const ResultsRecord::Look &look) {
            return widthOf(piece, look);
        };
        for (const ResultsRecord::Piece &piece : ResultsRecord::pieces(text, widthMm_, measure)) {
            if (!piece.text.trimmed().isEmpty()) {
                printLine(piece.text, font(piece.look.large ? 12 : 10, piece.look.bold, false),
                          Palette::couleur(piece.look.colour));
            } else {
                // A blank piece still takes the height of a 10-point line, which keeps the
                // record's spacing.
                emptyLine(10);
            }
            // The height is tested after the line is drawn, so a line that starts just above the
            // limit ends below it. The limits of 270 and 200 mm leave room for that before the
            // paper's end and the cut line.
            if (!bookPage && y_ > mm(270)) {
                newPage();
            } else if (bookPage && y_ > mm(200)) {
                // These belong to the page being left, so they come before the device moves on.
                cutLines();
                newPage();
            }
        }
        // The loop draws cut lines only on pages it leaves; the last page gets its own here.
        if (bookPage) {
            cutLines();
        }
        painter_.end();
        return page_;
    }

private:
    QPagedPaintDevice &device_;
    QPainter painter_;
    QString learner_;
    double widthMm_;
    double dotsPerMm_;
    double y_ = 0;
    int page_ = 1;
    std::vector<QFontMetricsF> metrics_;
};

} // namespace

namespace RecordPrinter {

int ImprimeBilan(QPagedPaintDevice &device, const QString &learner, const QString &text,
                 double widthMm) {
    PagePrinter printer(device, learner, widthMm);
    return printer.run(text);
}

QString print(const QString &learner, const QString &text, double widthMm) {
    return printWith(QStringLiteral("Le bilan"), [&](QPagedPaintDevice &device) {
        ImprimeBilan(device, learner, text, widthMm);
    });
}

QString printWith(const QString &what, const std::function<void(QPagedPaintDevice &)> &draw) {
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QPrinter printer(QPrinter::HighResolution);
        // Coordinates then start at the paper's corner, not at the printer's margins, as in
        // RecordPdf::write, so both outputs share one layout.
        printer.setFullPage(true);
        printer.setPageSize(QPageSize(QPageSize::A4));
        draw(printer);
        QApplication::restoreOverrideCursor();
        // Empty here means sent to the printer, while further down it means that no PDF was made;
        // callers cannot tell the two apart from the answer.
        return {};
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(folder);
    const QString pdf = RecordPdf::write(folder, [&](QPrinter &printer) { draw(printer); });
    if (pdf.isEmpty()) {
        Services::dialogs().warning(
            QStringLiteral("Problème"),
            QStringLiteral("%1 n'a pas pu être enregistré dans le dossier :\n%2\n\nRaison "
                           ": %3.")
                .arg(what, QDir::toNativeSeparators(folder), RecordPdf::lastError()));
        return {};
    }
    // Where no program opens it, the teacher still learns where the record is.
    const int opened = Services::documents().LanceDocument(pdf);
    // An answer of 32 or less counts as a failure to open, 33 or more as a success. Either way the
    // PDF stays and its path is returned.
    if (opened <= 32) {
        Services::dialogs().warning(QStringLiteral("Problème"),
                                    QStringLiteral("%1 est enregistré dans :\n%2\n\n%3")
                                        .arg(what, pdf, DocumentOpener::messageFor(opened)));
    }
    return pdf;
}

} // namespace RecordPrinter
