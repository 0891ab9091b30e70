/*
 * Starts the sorting player by giving runPlayer its texts and a function that builds the Tamsor
 * window on demand.
 */
#include "runplayer.h"
#include "tamsor.h"

int main(int argc, char *argv[]) {
    return runPlayer(
        argc, argv, QStringLiteral("Tamsor"),
        QStringLiteral("le joueur d'exercices où l'on range des pièces dans une grille"),
        "TAMSOR_DIR", [](PlayerState &state, PlayerWindow::Chooser chooser) {
            return std::make_unique<Tamsor>(state, std::move(chooser));
        });
}
