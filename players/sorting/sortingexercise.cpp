/*
 * Turns a section of the exercise file into a sorting screen and computes a finished screen's
 * score. read() fills the fields of the grid first, because the cell loop depends on their
 * product; the score is left to SeriesResult with this player's own rule.
 */
#include "sortingexercise.h"

#include "seriesresult.h"

namespace {

// The kind as the file writes it, whatever its case and the spaces around it.
CellKind kindOf(const QString &tag) {
    const auto is = [&tag](const char *kind) {
        return tag.trimmed().compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
    };
    if (is("Active")) {
        return CellKind::Active;
    }
    if (is("Inactive")) {
        return CellKind::Inactive;
    }
    // An empty or unknown word gives Hidden; the caller keeps the tag as written so that
    // checkScreen can quote it.
    return is("Parasite") ? CellKind::Parasite : CellKind::Hidden;
}

} // namespace

void SortingScreen::read(const ExerciseFile::Section &keys) {
    photo = keys.value(QStringLiteral("PHOTO"));
    modele = keys.integer(QStringLiteral("MODELE")) != 0;
    // Without the floor at 0, two negative counts would give a positive product: -2 by -3 would
    // pass for 6 cells.
    columns = std::max(0, keys.integer(QStringLiteral("NB_COL")));
    rows = std::max(0, keys.integer(QStringLiteral("NB_LIGN")));
    zoneOrigine = keys.value(QStringLiteral("ZONE_ORIGINE"));
    zonePoubelle = keys.value(QStringLiteral("ZONE_POUBELLE"));
    // The counts are kept although no cell is read: cellCount() may then exceed cells.size(), and
    // checkScreen uses it to refuse the screen.
    if (cellCount() > SortingExercise::kMostCells) {
        return;
    }
    for (int j = 0; j < cellCount(); ++j) {
        // Cells are numbered from 00.
        const ExerciseFile::Section cell = keys.item(j);
        const QString tag = cell.value(QStringLiteral("VUE_TYPE"));
        cells.append({QPoint(int(cell.twips(QStringLiteral("VUE_X"))),
                             int(cell.twips(QStringLiteral("VUE_Y")))),
                      kindOf(tag), tag});
    }
}

ScreenResult scoreSortingScreen(int screenNumber, int errors, int successes, int outsideClicks) {
    // A screen without a piece to handle has nothing to miss.
    static const SeriesResult::Weighted kRule{2.5F, 100.0F,
                                              QStringLiteral("une table de %1 éléments à placer"),
                                              QStringLiteral("une table de %1 éléments à placer")};
    return SeriesResult::weighted(kRule, screenNumber, errors, successes, outsideClicks);
}
