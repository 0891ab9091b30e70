#pragma once

#include "board.h"
#include "tobrinsettings.h"

#include <QWidget>

class Confetti;
class Die;
class PictureBox;
class QLabel;
class TobrinGame;
class VillageBoard;

// Tobrin's main window: the village over the whole screen; below it, the cross
// that ends the game, a line for the adult, and the big die at the right. Space or Enter throws the
// die, Escape ends the game (not while a player plays a challenge).
class TobrinWindow : public QWidget {
    Q_OBJECT

public:
    // `folder` is Tobrin's own (its sounds and picture), `playersFolder` where the
    // players' programs are looked for first, `mascot` Tobrin's picture (a
    // drawing of its own when null).
    TobrinWindow(const TobrinSettings &settings, const QString &folder,
                 const QString &playersFolder, const QPixmap &mascot, QWidget *parent = nullptr);

    TobrinGame &game() { return *game_; }
    // Shows the window over the whole available screen; the game starts once its
    // first frame is shown (the sound output and the voice are made then).
    void showOnScreen();

Q_SIGNALS:
    void firstFrameShown();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void placeControls();
    void end();

    Board board_;
    VillageBoard *village_;
    Die *die_;
    QLabel *caption_;
    PictureBox *quit_;
    Confetti *confetti_;
    TobrinGame *game_;
    bool painted_ = false;
};
