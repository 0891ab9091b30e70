/*
 * Filters the whole application's events until a visible window other than the owner paints, then
 * shows the owner from the event loop and deletes itself.
 */
#include "ownerbehind.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

OwnerBehind::OwnerBehind(QWidget &owner, std::function<void()> show)
    : QObject(&owner), owner_(owner), show_(std::move(show)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool OwnerBehind::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Paint && first_.isNull() && watched->isWidgetType()) {
        QWidget *window = static_cast<QWidget *>(watched)->window();
        if (window != &owner_ && window->isVisible()) {
            first_ = window;
            // first_ turns null again if that window is destroyed; a filter still installed would
            // then schedule showOwner twice.
            QCoreApplication::instance()->removeEventFilter(this);
            // After this frame is drawn and on the screen.
            QTimer::singleShot(0, this, &OwnerBehind::showOwner);
        }
    }
    return QObject::eventFilter(watched, event);
}

void OwnerBehind::showOwner() {
    show_();
    // Closed or destroyed since its paint, the dialog is left alone.
    if (!first_.isNull() && first_->isVisible()) {
        first_->raise();
        first_->activateWindow();
    }
    deleteLater();
}
