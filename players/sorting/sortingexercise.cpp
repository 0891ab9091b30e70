#include "sortingexercise.h"

#include "resultsrecord.h"

namespace {

CellKind kindOf(const QString &tag) {
    if (tag == QLatin1String("Active")) {
        return CellKind::Active;
    }
    if (tag == QLatin1String("Inactive")) {
        return CellKind::Inactive;
    }
    return tag == QLatin1String("Parasite") ? CellKind::Parasite : CellKind::Hidden;
}

} // namespace

void SortingScreen::read(const ExerciseFile::Section &keys) {
    photo = keys.value(QStringLiteral("PHOTO"));
    modele = keys.integer(QStringLiteral("MODELE")) != 0;
    columns = std::max(0, keys.integer(QStringLiteral("NB_COL")));
    rows = std::max(0, keys.integer(QStringLiteral("NB_LIGN")));
    zoneOrigine = keys.value(QStringLiteral("ZONE_ORIGINE"));
    zonePoubelle = keys.value(QStringLiteral("ZONE_POUBELLE"));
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

QString SortingScreen::refusal(int n) const {
    if (cellCount() > SortingExercise::kMostCells) {
        return QStringLiteral("L'écran %1 coupe sa photo en %2 cases (%3 lignes de %4) : "
                              "Tamsor n'en montre que %5.")
            .arg(n)
            .arg(cellCount())
            .arg(rows)
            .arg(columns)
            .arg(SortingExercise::kMostCells);
    }
    return {};
}

ScreenResult scoreSortingScreen(int screenNumber, int errors, int successes, int outsideClicks) {
    ScreenResult result;
    // A screen without a piece to handle has nothing to miss.
    result.score = 100;
    if (successes > 0) {
        result.score =
            std::max(0.0F, (float(successes) - 2.5F * float(errors)) / float(successes) * 100.0F);
    }
    const int shown = ResultsRecord::roundedUp(result.score);
    if (errors > 0) {
        result.lines = QStringLiteral("$[R]Ecran n°%1 : %2%3 sur une table de %4 éléments à "
                                      "placer (%5/100)\r\n")
                           .arg(screenNumber)
                           .arg(errors)
                           .arg(errors > 1 ? QStringLiteral(" erreurs") : QStringLiteral(" erreur"))
                           .arg(successes)
                           .arg(shown);
    } else {
        result.lines = QStringLiteral("$[V]Ecran n°%1 : aucune erreur sur une table de %2 "
                                      "éléments à placer (%3/100)\r\n")
                           .arg(screenNumber)
                           .arg(successes)
                           .arg(shown);
    }
    result.lines += ResultsRecord::outsideClicks(outsideClicks);
    return result;
}
