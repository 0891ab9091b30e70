/*
 * Tries the possible places of the game in turn and returns the first path that passes its test.
 * Both names below the program folder go through resolveWindowsName and need only exist, while the
 * suite's own game must be executable.
 */
#include "companiongame.h"

#include "fileservices.h"
#include "windowsname.h"

#include <QFile>
#include <QFileInfo>

namespace {

// True when the file starts as a Windows program does ("MZ").
bool isWindowsProgram(const QString &path) {
    QFile file(path);
    // A file that cannot be opened gives false, so find does not pass over it.
    return file.open(QIODevice::ReadOnly) && file.read(2) == "MZ";
}

} // namespace

namespace CompanionGame {

QString find(const QString &programFolder, const QString &executableFolder) {
    const QString windowsName = resolveWindowsName(programFolder, QStringLiteral("vosk\\vosk.exe"));
    if (FichierExiste(windowsName) && !isWindowsProgram(windowsName)) {
        return windowsName;
    }
    const QString linuxName = resolveWindowsName(programFolder, QStringLiteral("vosk/vosk"));
    if (FichierExiste(linuxName)) {
        return linuxName;
    }
    const QString suiteGame = withTrailingSlash(executableFolder) + QStringLiteral("tobrin");
    if (QFileInfo(suiteGame).isExecutable()) {
        return suiteGame;
    }
    return linuxName;
}

} // namespace CompanionGame
