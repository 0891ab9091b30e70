/*
 * Draws a die face and turns a left click into a signal, but only while the waiting flag is set.
 * The widget neither draws a number nor clears the flag itself: whoever receives thrown() must
 * call setWaiting(false) and later setFace(). Both setters only store a value and ask for a
 * repaint.
 */
#include "die.h"

#include "pictures.h"

#include <array>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The pips of each face, on a 3 x 3 grid of the face (0 to 2 each way).
const std::array<QList<QPoint>, 6> kPips = {{
    {{1, 1}},
    {{0, 0}, {2, 2}},
    {{0, 0}, {1, 1}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
    {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
}};

} // namespace

Die::Die(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("De"));
    setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
    setToolTip(QStringLiteral("Lance le dé (clic ou barre d'espace)"));
    setAccessibleName(QStringLiteral("Dé"));
}

void Die::setFace(int face) {
    // The clamp keeps face_ - 1 a valid index into kPips when painting.
    face_ = std::clamp(face, 1, 6);
    update();
}

void Die::setWaiting(bool waiting) {
    waiting_ = waiting;
    update();
}

void Die::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && waiting_) {
        Q_EMIT thrown();
    }
}

void Die::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    // The face leaves a margin of 8% for the glow, which reaches 7% beyond it. On a side of 100
    // the face runs from 8 to 92 and the glow from 1 to 99, inside the widget.
    const QRectF face((width() - side) / 2 + side * 0.08, (height() - side) / 2 + side * 0.08,
                      side * 0.84, side * 0.84);
    if (waiting_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 214, 64, 170));
        painter.drawRoundedRect(face.adjusted(-side * 0.07, -side * 0.07, side * 0.07, side * 0.07),
                                side * 0.2, side * 0.2);
    }
    painter.setPen(QPen(QColor(60, 60, 60), std::max(2.0, side * 0.025)));
    painter.setBrush(waiting_ ? Qt::white : QColor(235, 235, 235));
    painter.drawRoundedRect(face, side * 0.14, side * 0.14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 40));
    // Quarters of the face centre the three columns: for a face of 84 starting at 8, step is 21
    // and the pips lie at 29, 50 and 71.
    const qreal step = face.width() / 4;
    const qreal radius = face.width() * 0.09;
    for (const QPoint &pip : kPips[face_ - 1]) {
        painter.drawEllipse(
            QPointF(face.left() + step * (pip.x() + 1), face.top() + step * (pip.y() + 1)), radius,
            radius);
    }
}
