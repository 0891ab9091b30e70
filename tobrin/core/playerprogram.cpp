/*
 * Locates a player's executable and its data folder, trying the more specific place first and
 * returning an empty string when nothing fits. A data folder counts only if its exercises folder
 * exists, so a variable that names a wrong folder falls through to the neighbour of Tobrin's
 * folder.
 */
#include "playerprogram.h"

#include "fileservices.h"
#include "windowsname.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString findPlayerProgram(const QString &program, const QString &besideFolder) {
    const QFileInfo beside(withTrailingSlash(besideFolder) + program);
    if (beside.isFile() && beside.isExecutable()) {
        return beside.filePath();
    }
    return QStandardPaths::findExecutable(program);
}

QString exercisesFolder(const QString &playerFolder) {
    return withTrailingSlash(
        resolveWindowsName(withTrailingSlash(playerFolder), QStringLiteral("parties")));
}

QString findPlayerFolder(const QString &tobrinFolder, const QString &player) {
    const QString chosen =
        qEnvironmentVariable(qPrintable(player.toUpper() + QStringLiteral("_DIR")));
    if (!chosen.isEmpty() && DossierExiste(exercisesFolder(chosen))) {
        return withTrailingSlash(chosen);
    }
    // cleanPath() drops the trailing slash, without which absolutePath() would return the folder
    // itself: "/opt/suite/tobrin/" must give "/opt/suite".
    const QString beside = resolveWindowsName(
        withTrailingSlash(QFileInfo(QDir::cleanPath(tobrinFolder)).absolutePath()),
        player.toLower());
    return DossierExiste(exercisesFolder(beside)) ? withTrailingSlash(beside) : QString();
}
