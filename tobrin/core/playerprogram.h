#pragma once

#include <QString>

// Where Tobrin finds a player's program: beside its own executable, where the
// package and the build put every program of the suite, else on the PATH. Empty
// when it is nowhere.
QString findPlayerProgram(const QString &program, const QString &besideFolder);
