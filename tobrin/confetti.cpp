/*
 * Shows a burst of falling pieces that live only as starting data. start() draws each piece's
 * place, speed and spin once and restarts the clock; the timer then merely asks for repaints, and
 * paintEvent() works out where everything is from the elapsed time. Nothing is moved from frame to
 * frame, so a late frame skips ahead instead of slowing the fall.
 */
#include "confetti.h"

#include "villagescene.h"

#include <QPainter>
#include <QRandomGenerator>

Confetti::Confetti(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Confettis"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    frames_.setInterval(16);
    connect(&frames_, &QTimer::timeout, this, [this] {
        if (clock_.elapsed() >= lengthMs_) {
            frames_.stop();
            hide();
        }
        update();
    });
    hide();
}

void Confetti::start(int pieces, int milliseconds) {
    static const QColor colours[] = {QColor(230, 50, 60),  QColor(255, 200, 30),
                                     QColor(60, 160, 230), QColor(90, 200, 90),
                                     QColor(200, 90, 220), QColor(255, 140, 40)};
    // Only the look is random: the game's own draws come from the program's source.
    QRandomGenerator &random = *QRandomGenerator::global();
    pieces_.clear();
    for (int index = 0; index < pieces; ++index) {
        // Pieces start up to 0.6 of a height above the top edge, so they enter one after another:
        // from -0.6 at the slowest 0.25 heights a second, one appears after 2.4 s. Every fifth is
        // a star, 16 of 80.
        pieces_.append({QPointF(random.bounded(1.0), -random.bounded(0.6)),
                        QPointF(random.bounded(0.2) - 0.1, 0.25 + random.bounded(0.35)),
                        random.bounded(2.0) - 1.0, colours[index % 6], index % 5 == 0});
    }
    lengthMs_ = milliseconds;
    clock_.start();
    if (parentWidget() != nullptr) {
        // The geometry is taken from the parent at each start, which picks up a window resized
        // since the last shower.
        setGeometry(parentWidget()->rect());
    }
    show();
    raise();
    frames_.start();
}

void Confetti::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double seconds = static_cast<double>(clock_.elapsed()) / 1000.0;
    const double unit = height();
    const double side = std::max(6.0, unit / 55);
    for (const Piece &piece : pieces_) {
        // Only the starting x is scaled by the width; both speeds use the height, so the slant of
        // the fall does not depend on the window's shape. In 1000 x 600, start (0.5, -0.3) and
        // speed (0.1, 0.5) give (620, 420) after 2 s.
        const QPointF place(piece.start.x() * width() + piece.speed.x() * seconds * unit,
                            piece.start.y() * unit + piece.speed.y() * seconds * unit);
        painter.save();
        painter.translate(place);
        painter.rotate(piece.spin * seconds * 360);
        painter.setBrush(piece.colour);
        if (piece.star) {
            painter.drawPolygon(VillageScene::star(QPointF(0, 0), side));
        } else {
            painter.drawRect(QRectF(-side / 2, -side / 4, side, side / 2));
        }
        painter.restore();
    }
}
