/*
 * Starts the ordering player: runPlayer receives its name, description and directory variable, and
 * a function that builds the Zalmon window.
 */
#include "runplayer.h"
#include "zalmon.h"

int main(int argc, char *argv[]) {
    return runPlayer(argc, argv, QStringLiteral("Zalmon"),
                     QStringLiteral("le joueur d'exercices où l'on met des éléments dans l'ordre"),
                     "ZALMON_DIR", [](PlayerState &state, PlayerWindow::Chooser chooser) {
                         return std::make_unique<Zalmon>(state, std::move(chooser));
                     });
}
