#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>

// A shower of confetti and stars over the whole window, for a won challenge and,
// larger and longer, for the end of the path. Clicks go through it.
class Confetti : public QWidget {
    Q_OBJECT

public:
    explicit Confetti(QWidget *parent);

    // Starts a shower of so many pieces for so many milliseconds.
    void start(int pieces, int milliseconds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Piece {
        QPointF start;   // as fractions of the window
        QPointF speed;   // window heights a second
        double spin = 0; // turns a second
        QColor colour;
        bool star = false;
    };

    QList<Piece> pieces_;
    QElapsedTimer clock_;
    int lengthMs_ = 0;
    QTimer frames_;
};
