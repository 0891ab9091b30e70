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

SortingExercise SortingExercise::read(const ExerciseFile &file, RandomSource &random) {
    SortingExercise exercise;
    exercise.order = ExerciseScreens::readScreens(file, random, [&](int n) {
        SortingScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
        const ExerciseFile::Section keys = file.screen(n);
        screen.readFrame(keys);
        screen.photo = keys.value(QStringLiteral("PHOTO"));
        screen.modele = keys.integer(QStringLiteral("MODELE")) != 0;
        screen.columns = std::max(0, keys.integer(QStringLiteral("NB_COL")));
        screen.rows = std::max(0, keys.integer(QStringLiteral("NB_LIGN")));
        screen.zoneOrigine = keys.value(QStringLiteral("ZONE_ORIGINE"));
        screen.zonePoubelle = keys.value(QStringLiteral("ZONE_POUBELLE"));
        if (screen.cellCount() > kMostCells) {
            return;
        }
        for (int j = 0; j < screen.cellCount(); ++j) {
            // Cells are numbered from 00.
            const ExerciseFile::Section cell = keys.item(j);
            const QString tag = cell.value(QStringLiteral("VUE_TYPE"));
            screen.cells.append({QPoint(int(cell.twips(QStringLiteral("VUE_X"))),
                                        int(cell.twips(QStringLiteral("VUE_Y")))),
                                 kindOf(tag), tag});
        }
    });
    return exercise;
}

QString SortingExercise::refusal() const {
    return ExerciseScreens::firstRefusal([this](int n) { return screenRefusal(n); });
}

QString SortingExercise::screenRefusal(int n) const {
    const SortingScreen &screen = screens[static_cast<std::size_t>(n)];
    if (!screen.fond.isEmpty() && screen.cellCount() > kMostCells) {
        return QStringLiteral("L'écran %1 coupe sa photo en %2 cases (%3 lignes de %4) : "
                              "Tamsor n'en montre que %5.")
            .arg(n)
            .arg(screen.cellCount())
            .arg(screen.rows)
            .arg(screen.columns)
            .arg(kMostCells);
    }
    return {};
}

SortingScreenResult scoreSortingScreen(int screenNumber, int errors, int successes,
                                       int outsideClicks) {
    SortingScreenResult result;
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
