/*
 * Starts the player: runPlayer receives its names and a factory that builds the Kestrin widget on
 * demand.
 */
#include "kestrin.h"
#include "runplayer.h"

int main(int argc, char *argv[]) {
    return runPlayer(
        argc, argv, QStringLiteral("Kestrin"),
        QStringLiteral("le joueur d'exercices où l'on remplit un tableau à double entrée"),
        "KESTRIN_DIR", [](PlayerState &state, PlayerWindow::Chooser chooser) {
            return std::make_unique<Kestrin>(state, std::move(chooser));
        });
}
