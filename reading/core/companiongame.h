#pragma once

#include <QString>

// Where Tilvano finds the companion game that it starts after a good note.
namespace CompanionGame {

// The first of: "vosk\vosk.exe" below the program folder, unless it is a Windows
// program (a content folder copied from a Windows school carries one, which cannot
// run here); "vosk/vosk" below the program folder (a program or a launcher that
// the school put there); the suite's own game "tobrin" beside Tilvano's executable,
// where the package and the build put it. When none is there, "vosk/vosk", whose
// start then fails at once.
QString find(const QString &programFolder, const QString &executableFolder);

} // namespace CompanionGame
