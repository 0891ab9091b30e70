#include "inputhold.h"

#include "flow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

InputHold::InputHold(QWidget *area, const Flow &flow, QObject *parent)
    : QObject(parent), area_(area), flow_(flow) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputHold::letThrough(QWidget *control) {
    through_.append(control);
}

bool InputHold::holds(const QWidget *widget) const {
    if (area_ == nullptr || (widget != area_ && !area_->isAncestorOf(widget))) {
        return false;
    }
    for (const QPointer<QWidget> &control : through_) {
        if (control != nullptr && (widget == control || control->isAncestorOf(widget))) {
            return false;
        }
    }
    return true;
}

bool InputHold::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return flow_.isBusy() && watched->isWidgetType() && holds(static_cast<QWidget *>(watched));
    default:
        return false;
    }
}
