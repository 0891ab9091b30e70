#include "pictures.h"

#include <cmath>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QtMath>

// The drawings live in a static library: register them before the first look-up.
static void registerResources() {
    // The macro declares a function in the scope where it is used, so it must stay outside any
    // namespace.
    Q_INIT_RESOURCE(resources);
}

namespace {

void ensureResources() {
    // The static's initialiser runs once, on the first call.
    static const bool registered = (registerResources(), true);
    Q_UNUSED(registered);
}

QString bitmapPath(int number) {
    ensureResources();
    return QStringLiteral(":/pictures/%1.svg").arg(number);
}

QPixmap render(const QString &path, QSize size) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty()) {
        return {};
    }
    QPixmap pixmap(size);
    // A new pixmap's contents are undefined, so it is cleared before the drawing goes over it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return pixmap;
}

} // namespace

namespace Pictures {

bool hasBitmap(int number) {
    return QFile::exists(bitmapPath(number));
}

QPixmap bitmap(int number, QSize size) {
    if (!hasBitmap(number)) {
        return {};
    }
    return render(bitmapPath(number), size);
}

QCursor cursor(const QString &name) {
    // Drawn once for the program: a window gives the same cursor to each of its
    // zones, and a drawing costs as much as the rest of the window's set-up.
    static QHash<QString, QCursor> drawn;
    const auto found = drawn.constFind(name);
    if (found != drawn.constEnd()) {
        return *found;
    }
    ensureResources();
    const QString path = QStringLiteral(":/cursors/%1.svg").arg(name);
    if (!QFile::exists(path)) {
        return QCursor(Qt::ArrowCursor);
    }
    // Hot spots on the 32 x 32 drawings: the finger tip, the pencil's lead.
    const QPoint hotSpot = name == QLatin1String("CURSEURCRAYON") ? QPoint(1, 31) : QPoint(11, 1);
    return *drawn.insert(name, QCursor(render(path, QSize(32, 32)), hotSpot.x(), hotSpot.y()));
}

} // namespace Pictures

namespace Pictures {

QImage star(bool lit, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double middle = size / 2.0;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart from the top, alternate between tips and notches. At size
        // 100 the first lies at (50, 6), as 50 + 3 - 47; the 3 moves the star down, since its
        // lower tips reach less far from the middle than its top one.
        const double radius = (i % 2 == 0 ? 0.47 : 0.19) * size;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(middle + radius * std::cos(angle),
                            middle + 0.03 * size + radius * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lit ? QColor(214, 150, 0) : QColor(120, 120, 130), std::max(1, size / 32),
                        Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(lit ? QColor(255, 210, 40) : QColor(205, 205, 215));
    painter.drawPath(path);
    return image;
}

} // namespace Pictures
