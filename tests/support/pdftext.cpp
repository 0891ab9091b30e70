/*
 * Runs poppler's pdftotext and pdfinfo on a PDF and turns their output into page texts and a page
 * size that a test can compare.
 */
#include "pdftext.h"

#include <cstdlib>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace PdfText {

QStringList pages(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    // pdftotext ends each page with a form feed, so two pages split into three pieces and the
    // last, empty one is dropped; no output at all gives an empty list.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

QString pageSize(const QString &pdf) {
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    process.waitForFinished(30000);
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    const QRegularExpressionMatch match =
        size.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch()) {
        return {};
    }
    // Rounded to whole points: 595.276 x 841.89 becomes "595 x 842".
    return QStringLiteral("%1 x %2")
        .arg(qRound(match.captured(1).toDouble()))
        .arg(qRound(match.captured(2).toDouble()));
}

} // namespace PdfText
