#pragma once

#include "keydocument.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// Tamsor's screen as the exercises room edits it: the photo cut into a grid, each
// cell's kind and place on the picture, the zone where pieces are presented and the
// bin. Cells are numbered from 0, row by row; their count is the grid's.
namespace SortingDraft {

// Tamsor's window has room for this many cells.
constexpr int kMostCells = 25;
// The kinds, as Tamsor compares them; any other text is a cell not shown (the last
// two cells picture the bin).
inline const QString kActive = QStringLiteral("Active");
inline const QString kFixed = QStringLiteral("Inactive");
inline const QString kStray = QStringLiteral("Parasite");
inline const QString kHidden = QStringLiteral("Poubelle");

struct Cell {
    QPointF place;
    QString kind;

    bool operator==(const Cell &) const = default;
};

struct Screen {
    QString photo;
    bool modele = false;
    int columns = 0;
    int rows = 0;
    QRectF origin; // empty when the file gives none
    QRectF bin;    // empty: no bin on the screen
    QList<Cell> cells;

    bool operator==(const Screen &) const = default;
};

Screen read(const KeyDocument &document, int screen);
// Writes the screen: its photo, grid, places and every cell of the grid; the
// entries of cells past the grid are taken out, and so is the bin when there is
// none.
void write(KeyDocument &document, int screen, const Screen &sorting);

} // namespace SortingDraft
