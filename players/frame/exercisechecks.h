#pragma once

#include "exercisereport.h"
#include "playerexercise.h"

// Checks an exercise as its player will play it, for the player when it reads the
// file and for the checker: a file without any screen is refused, then each screen
// has the frame's checks and its player's own (checkScreen, found by the screen's
// type, with the size of the screen's picture in twips, empty when it has none).
template <typename Exercise>
void checkPlayerExercise(ExerciseReport &report, const Exercise &exercise) {
    if (exercise.order.count == 0) {
        report.fileFault(QStringLiteral("le fichier n'a aucun écran (aucune clé [01_FOND] à "
                                        "[10_FOND] ne nomme d'image) : il n'y a rien à jouer."),
                         ExerciseReport::Weight::Refuses);
        return;
    }
    for (int n = 1; n <= 10; ++n) {
        const auto &screen = exercise.screens[static_cast<std::size_t>(n)];
        if (!screen.fond.trimmed().isEmpty()) {
            checkScreen(report, n, screen, report.frame(n, screen, Exercise::noBackground()));
        }
    }
}
