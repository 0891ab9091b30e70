#include "pictures.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

// The drawings live in a static library: register them before the first look-up.
static void registerResources() {
    Q_INIT_RESOURCE(resources);
}

namespace {

void ensureResources() {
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
    ensureResources();
    const QString path = QStringLiteral(":/cursors/%1.svg").arg(name);
    if (!QFile::exists(path)) {
        return QCursor(Qt::ArrowCursor);
    }
    // Hot spots on the 32 x 32 drawings: the finger tip, the pencil's lead.
    const QPoint hotSpot = name == QLatin1String("CURSEURCRAYON") ? QPoint(1, 31) : QPoint(11, 1);
    return QCursor(render(path, QSize(32, 32)), hotSpot.x(), hotSpot.y());
}

} // namespace Pictures
