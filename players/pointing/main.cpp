/*
 * Starts the pointing player: runPlayer receives its name, description and directory variable, and
 * a function that builds the Quivet window.
 */
#include "quivet.h"
#include "runplayer.h"

int main(int argc, char *argv[]) {
    return runPlayer(argc, argv, QStringLiteral("Quivet"),
                     QStringLiteral("le joueur d'exercices où l'on montre les zones d'une image"),
                     "QUIVET_DIR", [](PlayerState &state, PlayerWindow::Chooser chooser) {
                         return std::make_unique<Quivet>(state, std::move(chooser));
                     });
}
