#pragma once

#include <functional>
#include <QString>

class QPagedPaintDevice;

// Prints a results record, measured in millimetres from the top-left corner of
// the page: 10 mm from the left, the markers' looks, long lines wrapped to the
// width; an A4 page (190 mm) or an exercise-book page (145 mm, with its cut lines
// at 200 mm and a heading with the page number from page 2 on).
namespace RecordPrinter {

// Draws the record on a device whose pages have begun; returns the pages used.
int ImprimeBilan(QPagedPaintDevice &device, const QString &learner, const QString &text,
                 double widthMm);
// On the default printer; where there is none, into a PDF file in the user's
// documents folder, which is then opened. Returns the PDF path, or empty.
QString print(const QString &learner, const QString &text, double widthMm);
// The same for any pages that `draw` makes on A4 (`what` names them in a message).
QString printWith(const QString &what, const std::function<void(QPagedPaintDevice &)> &draw);

} // namespace RecordPrinter
