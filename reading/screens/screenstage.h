#pragma once

#include <QTimer>
#include <QWidget>

class QDialog;

// The one window in which the exercise screens are shown, one after another, at the
// size of the largest: kept from one screen to the next and from one lesson to the
// next, so that a screen never waits for a new window and its full-screen buffer.
// Modal over the program's other windows while it shows a screen; hidden once a
// lesson's screens are over, when the memory that they freed is given back (the
// stage keeps its own buffer for the next lesson).
class ScreenStage : public QWidget {
public:
    explicit ScreenStage(QWidget *owner = nullptr);

    // Shows the screen, centred in the stage, and the stage with it.
    void show(QDialog &screen);
    // Shows the screen and waits until the child has finished it.
    int run(QDialog &screen);
    // No screen follows: the stage hides and the freed memory goes back.
    void screensOver();

private:
    // A screen that follows at once keeps the stage on the screen.
    QTimer hideAfterScreen_;
};
