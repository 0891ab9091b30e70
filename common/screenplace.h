#pragma once

#include <QRect>

class QWidget;

// Where a window goes on the desktop.
namespace ScreenPlace {

// The top-left corner that centres a size in an area, whole pixels kept inside.
QPoint centred(const QRect &area, QSize size);
// Moves the window to the centre of the primary screen's available area.
void centreOnScreen(QWidget *window);

} // namespace ScreenPlace
