/*
 * Places the dialog just before it is shown, when its final size is known.
 */
#include "centreddialog.h"

#include "screenplace.h"

#include <QGuiApplication>
#include <QScreen>

CentredDialog::CentredDialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void CentredDialog::showEvent(QShowEvent *event) {
    QRect area;
    // An owner whose window is hidden counts as none. Without a screen either, the area stays
    // invalid and the dialog is not moved.
    if (const QWidget *owner = parentWidget(); owner != nullptr && owner->window()->isVisible()) {
        area = owner->window()->frameGeometry();
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    if (area.isValid()) {
        move(ScreenPlace::centred(area, size()));
    }
    QDialog::showEvent(event);
}
