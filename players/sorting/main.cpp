#include "runplayer.h"
#include "tamsor.h"

int main(int argc, char *argv[]) {
    return runPlayer(argc, argv, QStringLiteral("Tamsor"), "TAMSOR_DIR",
                     [](PlayerState &state, PlayerWindow::Chooser chooser) {
                         return std::make_unique<Tamsor>(state, std::move(chooser));
                     });
}
