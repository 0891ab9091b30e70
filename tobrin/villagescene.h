#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QSizeF>

class Board;
class QPainter;

// The village that Tobrin crosses, drawn from the board alone: grass, a sandy path
// that winds from the top left to the bottom, one stone a square (challenges in
// gold with a star, the start in green, the finish a house with a flag), and
// houses and trees between the rows.
namespace VillageScene {

struct Layout {
    QList<QPointF> centres; // one a square, in the order of the path
    double radius = 0;      // of a stone
    double rowHeight = 0;
    double columnWidth = 0;
};

// The squares placed on a surface of that size, in rows of equal squares that
// turn back at each end.
Layout layout(int squares, QSizeF size);
// A five-pointed star around the centre.
QPolygonF star(QPointF centre, double outer);
// Paints the whole scene on a surface of that size.
void paint(QPainter &painter, const Board &board, QSizeF size);

} // namespace VillageScene
