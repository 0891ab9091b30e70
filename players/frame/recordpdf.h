#pragma once

#include <functional>
#include <QString>

class QPrinter;

// A results record as a PDF file of a folder: drawn into a temporary file there,
// then renamed, once whole, to "Bilan yyyy-MM-dd HH-mm-ss.pdf" (" (2)", " (3)" ...
// when that name is taken). A file of that name is never empty, never cut short,
// and never replaces another.
namespace RecordPdf {

// Draws with `draw` on a PDF printer of A4 pages and answers the file's path;
// empty when it could not be written whole (lastError says why).
QString write(const QString &folder, const std::function<void(QPrinter &)> &draw);
QString lastError();

} // namespace RecordPdf
