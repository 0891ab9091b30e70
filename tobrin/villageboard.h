#pragma once

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class Board;

// The village with Tobrin on the path. The scene of a new size is drawn straight
// into the first frame, then kept once that frame is shown; Tobrin is drawn over
// it, and hops from square to square.
class VillageBoard : public QWidget {
    Q_OBJECT

public:
    VillageBoard(const Board &board, QWidget *parent = nullptr);

    // Tobrin's picture; a drawing of our own when it is null.
    void setMascot(const QPixmap &picture);
    // Tobrin stands on the square.
    void showAt(int square);
    // Tobrin hops from the square where it stands to the next one, in so many ms.
    void hopTo(int square, int milliseconds);
    int shownSquare() const { return square_; }
    // The end of the path: Tobrin, large, jumps for joy in the middle of the village.
    void celebrate();
    bool isCelebrating() const { return celebration_.isValid(); }
    // Where Tobrin is drawn now.
    QRectF mascotRect() const;
    // The scene of this size is kept for the frames to come.
    bool keepsScene() const { return !scene_.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void keepScene();
    void drawMascot(QPainter &painter, const QRectF &place);
    // Tobrin's picture filling a square of the size, scaled again only for a new size:
    // a hop draws sixty frames a second at one size.
    const QPixmap &fittedMascot(const QSize &size);

    const Board &board_;
    QPixmap scene_;
    QPixmap mascot_;
    QPixmap fitted_;
    QSize fittedTo_;
    int square_ = 0;
    int from_ = 0;
    int hopMs_ = 0;
    QElapsedTimer hop_;
    QElapsedTimer celebration_;
    QTimer frames_;
};
