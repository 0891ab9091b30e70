/*
 * Places the squares of the path and paints the village around them. The layout is the common
 * ground: it gives the centres and the stone radius, from which the other sizes follow, so the
 * scene scales with the surface. Painting goes from back to front: grass, houses and trees, path,
 * then stones and the finish. The drawing helpers set their own pen and brush and do not restore
 * them, so each step must set what it needs.
 */
#include "villagescene.h"

#include "board.h"

#include <cmath>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kGrass(122, 190, 92);
const QColor kPath(232, 205, 150);
const QColor kStone(250, 246, 236);
const QColor kGold(255, 200, 40);
const QColor kStart(120, 200, 120);

// The base is the middle of the bottom edge and the size is the width of the walls. The roof's top
// is 1.15 sizes above the base, and its eaves reach 0.1 of a size past each wall.
void house(QPainter &painter, QPointF base, double size, const QColor &wall) {
    const QRectF body(base.x() - size / 2, base.y() - size * 0.7, size, size * 0.7);
    painter.setPen(QPen(QColor(90, 60, 40), std::max(1.0, size / 30)));
    painter.setBrush(wall);
    painter.drawRect(body);
    painter.setBrush(QColor(200, 70, 50));
    painter.drawPolygon(QPolygonF{QPointF(body.left() - size * 0.1, body.top()),
                                  QPointF(base.x(), body.top() - size * 0.45),
                                  QPointF(body.right() + size * 0.1, body.top())});
    painter.setBrush(QColor(130, 80, 40));
    painter.drawRect(
        QRectF(base.x() - size * 0.1, base.y() - size * 0.32, size * 0.2, size * 0.32));
    painter.setBrush(QColor(150, 210, 250));
    painter.drawRect(
        QRectF(body.left() + size * 0.1, body.top() + size * 0.12, size * 0.18, size * 0.16));
    painter.drawRect(
        QRectF(body.right() - size * 0.28, body.top() + size * 0.12, size * 0.18, size * 0.16));
}

// The base is the foot of the trunk. The crown begins 0.3 of a size above it and the trunk ends at
// 0.4, so they overlap without a gap.
void tree(QPainter &painter, QPointF base, double size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 80, 40));
    painter.drawRect(
        QRectF(base.x() - size * 0.07, base.y() - size * 0.4, size * 0.14, size * 0.4));
    painter.setBrush(QColor(50, 140, 60));
    painter.drawEllipse(QPointF(base.x(), base.y() - size * 0.62), size * 0.32, size * 0.32);
    painter.setBrush(QColor(70, 165, 75));
    painter.drawEllipse(QPointF(base.x() - size * 0.1, base.y() - size * 0.72), size * 0.16,
                        size * 0.16);
}

void finish(QPainter &painter, QPointF centre, double radius) {
    house(painter, centre + QPointF(0, radius * 0.9), radius * 2.0, QColor(250, 220, 120));
    const QPointF pole = centre + QPointF(radius * 1.1, -radius * 0.2);
    painter.setPen(QPen(QColor(80, 60, 40), std::max(2.0, radius / 10)));
    painter.drawLine(pole, pole - QPointF(0, radius * 2.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 40, 60));
    // The negative x is subtracted, so the flag's tip points right of the pole, halfway between
    // its two corners on the pole.
    painter.drawPolygon(QPolygonF{pole - QPointF(0, radius * 2.2),
                                  pole - QPointF(-radius * 0.9, radius * 1.9),
                                  pole - QPointF(0, radius * 1.6)});
}

void decor(QPainter &painter, const VillageScene::Layout &layout) {
    // Between two squares of a row, in the band above it: a house or a tree.
    const double room = layout.rowHeight - 2 * layout.radius;
    // For 30 squares on 1600 by 780, rows are 156 high and the radius is 46.8. That leaves a room
    // of 62.4 between stones of neighbouring rows, and a size of about 43.7.
    const double size = std::min(room * 0.7, layout.columnWidth * 0.6);
    if (size < 12) {
        return;
    }
    static const QColor walls[] = {QColor(240, 230, 210), QColor(250, 200, 180),
                                   QColor(210, 225, 245)};
    for (int square = 0; square + 1 < layout.centres.size(); ++square) {
        const QPointF left = layout.centres[square];
        const QPointF right = layout.centres[square + 1];
        if (std::abs(left.y() - right.y()) > 1 || square + 2 >= layout.centres.size()) {
            continue; // the path turns there, or the finish's house and flag stand there
        }
        // The path reaches 0.65 of a radius above the centres, so a foot at 0.9 stands clear of
        // it.
        const QPointF base((left.x() + right.x()) / 2, left.y() - layout.radius * 0.9);
        // Squares 1, 4 and 7 get a house, with the three wall colours in turn, and square 10
        // starts again with the first. The others get a tree.
        if (square % 3 == 1) {
            house(painter, base, size * 0.75, walls[square / 3 % 3]);
        } else {
            tree(painter, base, size);
        }
    }
}

} // namespace

namespace VillageScene {

// Ten points, 36 degrees apart, alternate between the outer radius and 0.45 of it. The first is at
// -90 degrees, which is straight up since y grows downwards.
QPolygonF star(QPointF centre, double outer) {
    QPolygonF points;
    for (int corner = 0; corner < 10; ++corner) {
        const double radius = corner % 2 == 0 ? outer : outer * 0.45;
        const double angle = -M_PI / 2 + corner * M_PI / 5;
        points.append(centre + QPointF(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

// Needs at least one square: with none, the row count would be 0 and the height would be divided
// by it. For 20 squares on 1200 by 800 there are 6 columns and 4 rows, each cell 200 by 200, with
// a radius of 60. Square 7 is second in row 1, which runs from right to left, so it takes column 4
// and its centre is (900, 324).
Layout layout(int squares, QSizeF size) {
    Layout result;
    const int columns = std::clamp(static_cast<int>(std::ceil(std::sqrt(squares * 1.6))), 4, 10);
    const int rows = (squares + columns - 1) / columns;
    result.columnWidth = size.width() / columns;
    result.rowHeight = size.height() / rows;
    result.radius = std::min(result.columnWidth, result.rowHeight) * 0.3;
    for (int square = 0; square < squares; ++square) {
        const int row = square / columns;
        const int place = square % columns;
        // Reversing the odd rows keeps consecutive squares next to each other, so the path drops
        // straight down at a turn.
        const int column = row % 2 == 0 ? place : columns - 1 - place;
        result.centres.append(
            QPointF((column + 0.5) * result.columnWidth, (row + 0.62) * result.rowHeight));
    }
    return result;
}

void paint(QPainter &painter, const Board &board, QSizeF size) {
    const Layout places = layout(board.squares(), size);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), kGrass);
    decor(painter, places);

    QPainterPath path(places.centres.first());
    for (int square = 1; square < places.centres.size(); ++square) {
        path.lineTo(places.centres[square]);
    }
    painter.setBrush(Qt::NoBrush);
    // The path is narrower than a stone, 1.3 radii against 2, so the stones drawn later stand out
    // on both sides.
    painter.setPen(QPen(kPath, places.radius * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);

    for (int square = 0; square < places.centres.size(); ++square) {
        const QPointF centre = places.centres[square];
        // Tested before the challenge, so the last square is drawn as the finish whatever the
        // board says of it.
        if (square == board.last()) {
            finish(painter, centre, places.radius);
            continue;
        }
        const bool challenge = board.isChallenge(square);
        painter.setPen(QPen(QColor(120, 100, 70), std::max(1.5, places.radius / 14)));
        painter.setBrush(square == 0 ? kStart : challenge ? kGold : kStone);
        painter.drawEllipse(centre, places.radius, places.radius);
        if (challenge) {
            painter.setPen(QPen(QColor(180, 110, 0), std::max(1.0, places.radius / 20)));
            painter.setBrush(QColor(255, 250, 220));
            painter.drawPolygon(VillageScene::star(centre, places.radius * 0.7));
        }
    }
}

} // namespace VillageScene
