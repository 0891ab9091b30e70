#include "clicklabel.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget *parent) : QLabel(parent) {}

void ClickLabel::mousePressEvent(QMouseEvent *event) {
    // Taken here, so that a click on a label over a clickable picture is not also
    // a click on the picture.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
    if (event->button() == Qt::LeftButton && isEnabled() &&
        rect().contains(event->position().toPoint())) {
        Q_EMIT clicked();
    }
}
