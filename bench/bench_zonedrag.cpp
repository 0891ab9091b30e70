// A Quivet zone dragged across a 1920 x 1080 picture in the exercises room: the
// time of each step of the drag, the move and the repaint of the picture under it,
// against the 16.7 ms of a frame at 60 frames per second.
#include "picturecanvas.h"
#include "pointingeditor.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QPixmap picture(1920, 1080);
    picture.fill(Qt::white);
    {
        // A busy picture, as a photograph is: no flat colour to repaint cheaply.
        QPainter painter(&picture);
        for (int line = 0; line < 1080; line += 3) {
            painter.setPen(QColor::fromHsv(line % 360, 120, 220));
            painter.drawLine(0, line, 1920, 1080 - line);
        }
    }
    PointingEditor editor;
    editor.resize(1500, 1000);
    editor.setScreen(
        picture, {{QRectF(600, 900, 1500, 1200), true}, {QRectF(3000, 900, 1500, 1200), false}});
    editor.show();
    // Laid out and drawn once: the picture fits the view before the drag.
    editor.grab();
    PictureCanvas *canvas = editor.canvas();
    QWidget *viewport = canvas->viewport();
    const QPoint start = canvas->placeOf(QPointF(1350, 1500));
    const auto send = [viewport](QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::LeftButton, buttons, {});
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QList<double> steps;
    for (int step = 1; step <= 240; ++step) {
        const QPoint at = start + QPoint(step * 3, step % 60);
        QElapsedTimer timer;
        timer.start();
        send(QEvent::MouseMove, at, Qt::LeftButton);
        viewport->grab();
        steps.append(double(timer.nsecsElapsed()) / 1e6);
    }
    send(QEvent::MouseButtonRelease, start + QPoint(720, 0), Qt::NoButton);
    const double moved = editor.zones().first().place.x() - 600;
    std::sort(steps.begin(), steps.end());
    const double median = steps.at(steps.size() / 2);
    const double slowest = steps.at(steps.size() * 95 / 100);
    std::printf("zone dragged %.0f twips on a 1920 x 1080 picture: %.2f ms a step (median of "
                "240), %.2f ms for 95 in 100; goal 16.7 ms (60 frames a second): %s\n",
                moved, median, slowest, moved > 0 && slowest <= 16.7 ? "met" : "missed");
    return 0;
}
