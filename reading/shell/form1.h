#pragma once

#include "tilvanocontext.h"

#include <QWidget>

class SupportChoix;

// Tilvano's main window: borderless, maximised, white. Derives the folders when
// it loads, makes sure the results folder exists and shows the home frame.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(const QString &programFolder, QWidget *parent = nullptr);

    // Shows the window over the whole available screen (a window manager may be missing).
    void showOnScreen();
    TilvanoContext &context() { return context_; }

Q_SIGNALS:
    // The first frame has been painted: the moment to prepare slower services.
    void firstFrameShown();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeFrames();

    TilvanoContext context_;
    SupportChoix *supportChoix_;
    bool painted_ = false;
};
