/*
 * Centres a window by halving the space left around it.
 */
#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ScreenPlace {

// A width of 800 in 1920 leaves 560 on the left; a larger size starts outside the area.
QPoint centred(const QRect &area, QSize size) {
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

void centreOnScreen(QWidget *window) {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        window->move(centred(screen->availableGeometry(), window->size()));
    }
}

} // namespace ScreenPlace
