#pragma once

#include <functional>
#include <QString>

// A program's folder, ending with "/": the folder named by the environment
// variable when it is set; else, for an installed program (its content under
// <prefix>/share/tilvano/<program>/ beside <prefix>/bin), that folder when it can
// be written, or the user's own copy of it under the user's data folder
// (~/.local/share/tilvano/<program>/), made at the first start; else the folder
// of the executable, as on Windows.
QString programFolder(const char *environmentVariable);

namespace ProgramFolder {

// The program's name in the installed folders: "TILVANO_DIR" gives "tilvano".
QString nameOf(const char *environmentVariable);
// The rule above, the places given: the variable's value (empty when unset), the
// executable's folder, the user's data folder, and how to know whether a folder
// can be written.
QString resolve(const QString &chosen, const QString &executableFolder, const QString &name,
                const QString &userDataFolder,
                const std::function<bool(const QString &)> &writable);
// Copies a folder and everything in it; false when something could not be copied.
bool copyFolder(const QString &from, const QString &to);

} // namespace ProgramFolder
