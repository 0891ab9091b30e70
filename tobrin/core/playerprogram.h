#pragma once

#include <QString>

// Where Tobrin finds a player's program: beside its own executable, where the
// package and the build put every program of the suite, else on the PATH. Empty
// when it is nowhere.
QString findPlayerProgram(const QString &program, const QString &besideFolder);

// The player's folder that a challenge uses: the one that the player's variable
// names ("QUIVET_DIR"), else the player's folder beside Tobrin's (as the demo and
// an installation put them); empty when neither holds an exercises folder.
QString findPlayerFolder(const QString &tobrinFolder, const QString &player);
// The exercises folder ("parties") of a player's folder.
QString exercisesFolder(const QString &playerFolder);
