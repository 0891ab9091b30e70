/*
 * Filters the mouse button events of the whole application, and swallows those meant for one area
 * while its flow is busy or has only just settled. The flow's settled() starts a short timer that
 * prolongs the hold.
 */
#include "inputhold.h"

#include "flow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
// Five ticks, 150 ms: quicker than a child answers what has just appeared.
constexpr int kAfterPauseTicks = 5;
} // namespace

InputHold::InputHold(QWidget *area, const Flow &flow, QObject *parent)
    : QObject(parent), area_(area), flow_(flow) {
    afterPause_.setSingleShot(true);
    connect(&flow, &Flow::settled, this,
            [this] { afterPause_.start(kAfterPauseTicks * Flow::tickMs()); });
    // Installed on the application, the filter sees the events of the area's children too, before
    // they do.
    QCoreApplication::instance()->installEventFilter(this);
}

bool InputHold::isHolding() const {
    return flow_.isBusy() || afterPause_.isActive();
}

InputHold::~InputHold() {
    QCoreApplication::instance()->removeEventFilter(this);
}

void InputHold::letThrough(QWidget *control) {
    through_.append(control);
}

bool InputHold::holds(const QWidget *widget) const {
    // isAncestorOf() is false for the widget itself, hence the separate comparison.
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
        // The type is checked before the cast, as objects other than widgets pass here too.
        return isHolding() && watched->isWidgetType() && holds(static_cast<QWidget *>(watched));
    default:
        return false;
    }
}
