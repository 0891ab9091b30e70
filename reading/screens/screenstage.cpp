/*
 * Hosts the exercise dialogs as child widgets of one window; each run blocks in the dialog's own
 * event loop, then arms a zero-delay timer that the next show cancels, so the timer hides the
 * stage only when no screen follows at once.
 */
#include "screenstage.h"

#include "designcontrols.h"
#include "exercisescreen.h"
#include "freedmemory.h"
#include "screenplace.h"
#include "twipsstage.h"

#include <QDialog>

ScreenStage::ScreenStage(QWidget *owner) : QWidget(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Scene_exercices"));
    setWindowTitle(QStringLiteral("Tilvano"));
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);
    TwipsStage::program().resize(this, ExerciseScreen::kInnerSize);
    setFixedSize(size());
    ScreenPlace::centreOnScreen(this);
    hideAfterScreen_.setSingleShot(true);
    hideAfterScreen_.setInterval(0);
    connect(&hideAfterScreen_, &QTimer::timeout, this, &ScreenStage::screensOver);
}

void ScreenStage::show(QDialog &screen) {
    hideAfterScreen_.stop();
    QWidget::show();
    activateWindow();
    // As a plain widget the dialog sits inside the stage instead of opening its own window;
    // setParent() hides it, hence the show() below.
    screen.setParent(this, Qt::Widget);
    screen.move((width() - screen.width()) / 2, (height() - screen.height()) / 2);
    screen.show();
    if (!screen.isAncestorOf(focusWidget())) {
        screen.setFocus(Qt::OtherFocusReason);
    }
}

int ScreenStage::run(QDialog &screen) {
    show(screen);
    const int result = screen.exec();
    hideAfterScreen_.start();
    return result;
}

void ScreenStage::screensOver() {
    hide();
    FreedMemory::giveBack();
}
