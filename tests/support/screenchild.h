#pragma once

#include "clicklabel.h"
#include "exercisescreen.h"
#include "picturebox.h"
#include "screenfixture.h"

#include <QApplication>
#include <QTimer>

// Answers whatever exercise screen is open, as a child would, with the answer
// that the screen holds: the screens whose names are listed get a wrong answer
// first, taken back before the right one.
class ScreenChild : public QObject {
public:
    explicit ScreenChild(QStringList wrongFirst = {}) : wrongFirst_(std::move(wrongFirst)) {
        connect(&timer_, &QTimer::timeout, this, &ScreenChild::answer);
        timer_.start(20);
    }
    QStringList screens;

private:
    static void pressOk(ExerciseScreen *screen) {
        if (screen->isVisible() && screen->answerButton() != AnswerButton::Hidden) {
            ScreenFixture::click(screen->Btn_Ok);
        }
    }

    void answer() {
        // The screen shown in the stage, the modal window (or a screen that is a
        // window of its own).
        QWidget *modal = QApplication::activeModalWidget();
        auto *screen = qobject_cast<ExerciseScreen *>(modal);
        if (screen == nullptr && modal != nullptr) {
            screen = modal->findChild<ExerciseScreen *>();
        }
        if (screen == nullptr || !screen->isVisible()) {
            return;
        }
        screens.append(screen->objectName());
        if (screen->answerButton() == AnswerButton::Model) {
            pressOk(screen);
        }
        if (wrongFirst_.removeOne(screen->objectName())) {
            for (const ScreenClick &control : screen->wrongAnswer()) {
                ScreenFixture::click(control);
            }
            if (screen->answerButton() == AnswerButton::Judge) {
                pressOk(screen);
            }
            if (screen->answerButton() == AnswerButton::TryAgain) {
                pressOk(screen);
            }
        }
        for (const ScreenClick &control : screen->rightAnswer()) {
            ScreenFixture::click(control);
        }
        if (screen->answerButton() == AnswerButton::Judge) {
            pressOk(screen);
        }
        pressOk(screen);
    }

    QStringList wrongFirst_;
    QTimer timer_;
};
