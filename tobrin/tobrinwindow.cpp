/*
 * Builds the game's window, places its widgets and joins them to the game object by signals.
 * Clicks on the die and keys are passed to the game, which decides whether a throw counts; its
 * lines come back to the caption. The first paint starts the game. The cross, Escape, closing the
 * window and the game's own finish all lead to the same program exit, and during a challenge the
 * first three are refused.
 */
#include "tobrinwindow.h"

#include "confetti.h"
#include "die.h"
#include "picturebox.h"
#include "pictures.h"
#include "programexit.h"
#include "tobringame.h"
#include "villageboard.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QTimer>

// board_ is built in the initialiser list because the village and the game are handed references
// to it. Both are children deleted by the QWidget base, after board_ is gone, so their destructors
// must not use it.
TobrinWindow::TobrinWindow(const TobrinSettings &settings, const QString &folder,
                           const QString &playersFolder, const QPixmap &mascot, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      board_(settings.squares, settings.challengeEvery) {
    setObjectName(QStringLiteral("Tobrin"));
    setWindowTitle(QStringLiteral("Tobrin"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(150, 205, 240));
    setPalette(colours);
    setFocusPolicy(Qt::StrongFocus);

    village_ = new VillageBoard(board_, this);
    village_->setMascot(mascot);
    die_ = new Die(this);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("Legende"));
    caption_->setWordWrap(true);
    caption_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption_->setText(QStringLiteral("Clique sur le dé, ou appuie sur la barre d'espace."));
    quit_ = new PictureBox(this);
    quit_->setObjectName(QStringLiteral("Btn_Quitter"));
    quit_->setBitmap(Bitmap::Cross);
    quit_->setCursor(Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE")));
    quit_->setToolTip(QStringLiteral("Arrêter le jeu"));
    // Made after the other widgets, so it is stacked above them.
    confetti_ = new Confetti(this);
    // The game takes references to the widgets, so they must exist by now.
    game_ =
        new TobrinGame(settings, folder, playersFolder, board_, *village_, *die_, *confetti_, this);

    connect(die_, &Die::thrown, game_, &TobrinGame::throwDie);
    connect(quit_, &ClickLabel::clicked, this, [this] {
        if (!game_->isInChallenge()) {
            end();
        }
    });
    connect(game_, &TobrinGame::told, caption_, &QLabel::setText);
    connect(game_, &TobrinGame::challengeStarted, this, [this] { quit_->setEnabled(false); });
    connect(game_, &TobrinGame::challengeEnded, this, [this] {
        quit_->setEnabled(true);
        // Back in front once the player's window has gone.
        raise();
        activateWindow();
    });
    connect(game_, &TobrinGame::finished, this, [this] { end(); });
}

void TobrinWindow::showOnScreen() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        setGeometry(screen->availableGeometry());
    }
    showMaximized();
}

void TobrinWindow::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    if (!painted_) {
        painted_ = true;
        // The zero timer fires once control is back in the event loop, so begin() does not hold up
        // this first paint. Listeners connected directly to firstFrameShown run before the game
        // begins.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT firstFrameShown();
            game_->begin();
        });
    }
}

// In a window of 1600 by 1000 the band is 220 high and the village 780. The die is 202 wide at x =
// 1371, the cross 88 wide at x = 27, and the caption takes the 1203 pixels from x = 141, leaving a
// margin of 27 before the die.
void TobrinWindow::placeControls() {
    const int band = height() * 22 / 100;
    village_->setGeometry(0, 0, width(), height() - band);
    const int dieSide = band * 92 / 100;
    die_->setGeometry(width() - dieSide - band / 8, height() - band + (band - dieSide) / 2, dieSide,
                      dieSide);
    const int margin = band / 8;
    // The cross in the band's far corner from the die, off the path, where a child
    // who reaches for Tobrin or the die does not find it.
    const int cross = std::max(32, band * 2 / 5);
    quit_->setGeometry(margin, height() - band + (band - cross) / 2, cross, cross);
    // right() is the last pixel inside the cross, not the first one after it.
    const int captionLeft = quit_->geometry().right() + margin;
    caption_->setGeometry(captionLeft, height() - band, die_->x() - margin - captionLeft, band);
    QFont font = caption_->font();
    font.setPixelSize(std::max(12, band / 7));
    caption_->setFont(font);
    confetti_->setGeometry(rect());
}

void TobrinWindow::resizeEvent(QResizeEvent *) {
    placeControls();
}

void TobrinWindow::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        game_->throwDie();
        break;
    case Qt::Key_Escape:
        if (!game_->isInChallenge()) {
            end();
        }
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TobrinWindow::closeEvent(QCloseEvent *event) {
    // While a player plays, the game waits for its answer.
    if (game_->isInChallenge()) {
        event->ignore();
        return;
    }
    event->accept();
    end();
}

void TobrinWindow::end() {
    ProgramExit::endNow();
}
