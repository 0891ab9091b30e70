#pragma once

#include <QString>
#include <QStringList>

// A PDF read back by poppler's tools, as a reader of the printout would see it.
namespace PdfText {

// The text of each page, laid out as printed (pdftotext -layout).
QStringList pages(const QString &pdf);
// The size of the first page in points, as pdfinfo gives it ("595 x 842").
QString pageSize(const QString &pdf);

} // namespace PdfText
