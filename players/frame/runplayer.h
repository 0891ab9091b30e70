#pragma once

#include "playerwindow.h"

#include <memory>

struct PlayerState;

// Makes the player's main window for the shared state and the exercise chooser.
using PlayerFactory =
    std::function<std::unique_ptr<PlayerWindow>(PlayerState &, PlayerWindow::Chooser)>;

// The whole main() of a player: one instance at a time, the program folder (or the
// folder that the variable names), the screen's scale, then the exercise that the
// command line names (game mode) or the choice window (choice mode), until the end.
// "--help" prints the player's use, `what` saying what the player does.
int runPlayer(int argc, char *argv[], const QString &name, const QString &what,
              const char *folderVariable, const PlayerFactory &factory);
