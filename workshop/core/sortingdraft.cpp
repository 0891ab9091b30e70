/*
 * Moves a sorting screen between the key document and a Screen value. The number of cells is not
 * stored by itself: read() works it out from the columns and rows, and write() does so again for
 * the grid still in the document, to know which old entries to take out. Cells are numbered from
 * 0, so a cell's number is also its index in the list.
 */
#include "sortingdraft.h"

#include "exercisedraft.h"
#include "keyfile.h"

namespace {

const QStringList kCellKeys{"VUE_X", "VUE_Y", "VUE_TYPE"};

QString key(int screen, const char *name) {
    return ExerciseDraft::screenKey(screen, QString::fromLatin1(name));
}

// The cells that the file's grid holds, at most what Tamsor shows.
int cellCount(int columns, int rows) {
    // With each side held between 0 and 25, a negative number gives no cells and the product stays
    // at 625 or less, whatever the file says.
    return std::clamp(columns, 0, SortingDraft::kMostCells) *
           std::clamp(rows, 0, SortingDraft::kMostCells);
}

} // namespace

namespace SortingDraft {

Screen read(const KeyDocument &document, int screen) {
    Screen sorting;
    sorting.photo = document.value(key(screen, "PHOTO"));
    sorting.modele = KeyFile::integer(document.value(key(screen, "MODELE"))) != 0;
    sorting.columns = KeyFile::integer(document.value(key(screen, "NB_COL")));
    sorting.rows = KeyFile::integer(document.value(key(screen, "NB_LIGN")));
    sorting.origin = ExerciseDraft::rectangle(document.value(key(screen, "ZONE_ORIGINE")));
    sorting.bin = ExerciseDraft::rectangle(document.value(key(screen, "ZONE_POUBELLE")));
    // The product can still pass the limit: a grid of 6 by 5 has 30 cells, of which 25 are read.
    const int count = std::min(cellCount(sorting.columns, sorting.rows), kMostCells);
    for (int cell = 0; cell < count; ++cell) {
        const auto value = [&](int which) {
            return document.value(ExerciseDraft::itemKey(screen, cell, kCellKeys.at(which)));
        };
        sorting.cells.append(
            {QPointF(KeyFile::integer(value(0)), KeyFile::integer(value(1))), value(2)});
    }
    return sorting;
}

void write(KeyDocument &document, int screen, const Screen &sorting) {
    // Has to be taken before NB_COL and NB_LIGN are overwritten below, or the old grid's size is
    // lost. It is not cut down to kMostCells, so that entries past the limit are found too.
    const int former = cellCount(KeyFile::integer(document.value(key(screen, "NB_COL"))),
                                 KeyFile::integer(document.value(key(screen, "NB_LIGN"))));
    document.setValue(key(screen, "PHOTO"), sorting.photo);
    // Written when its meaning changes, so a 2 that reads as true stays a 2.
    if ((KeyFile::integer(document.value(key(screen, "MODELE"))) != 0) != sorting.modele) {
        document.setNumber(key(screen, "MODELE"), sorting.modele ? 1 : 0);
    }
    document.setNumber(key(screen, "NB_COL"), sorting.columns);
    document.setNumber(key(screen, "NB_LIGN"), sorting.rows);
    // An empty zone leaves the file's entry as it is, unlike the bin below, where empty means that
    // there is none and the entry goes.
    if (!sorting.origin.isEmpty()) {
        ExerciseDraft::writeRectangle(document, key(screen, "ZONE_ORIGINE"), sorting.origin);
    }
    if (sorting.bin.isEmpty()) {
        document.remove(key(screen, "ZONE_POUBELLE"));
    } else {
        ExerciseDraft::writeRectangle(document, key(screen, "ZONE_POUBELLE"), sorting.bin);
    }
    // The count comes from the list, not from columns times rows, so the caller has to keep the
    // two in step.
    const auto count = static_cast<int>(std::min<qsizetype>(sorting.cells.size(), kMostCells));
    for (int number = 0; number < count; ++number) {
        const Cell &cell = sorting.cells.at(number);
        const auto cellKey = [&](int which) {
            return ExerciseDraft::itemKey(screen, number, kCellKeys.at(which));
        };
        document.setNumber(cellKey(0), std::round(cell.place.x()));
        document.setNumber(cellKey(1), std::round(cell.place.y()));
        document.setValue(cellKey(2), cell.kind);
    }
    // From 30 former cells to 12, the entries 12 to 29 go. When the grid has grown or kept its
    // size, the loop does not run.
    for (int number = count; number < former; ++number) {
        for (const QString &name : kCellKeys) {
            document.remove(ExerciseDraft::itemKey(screen, number, name));
        }
    }
}

} // namespace SortingDraft
