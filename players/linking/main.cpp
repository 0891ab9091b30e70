/*
 * Starts the linking player: runPlayer receives its name, description and directory variable, and
 * a function that builds the Brindel window.
 */
#include "brindel.h"
#include "runplayer.h"

int main(int argc, char *argv[]) {
    return runPlayer(argc, argv, QStringLiteral("Brindel"),
                     QStringLiteral("le joueur d'exercices où l'on relie des paires"),
                     "BRINDEL_DIR", [](PlayerState &state, PlayerWindow::Chooser chooser) {
                         return std::make_unique<Brindel>(state, std::move(chooser));
                     });
}
