/*
 * Joins a player's arguments into one string and finds the exercise files it gives, by pattern or
 * by name.
 */
#include "gamechoice.h"

#include "fileservices.h"
#include "windowsname.h"

#include <QDir>
#include <QFileInfo>

namespace GameChoice {

QString commandLine(const QStringList &arguments) {
    // A name split at its spaces is whole again: "my", "file.txt" gives "my file.txt".
    return arguments.join(u' ').trimmed();
}

bool isPattern(const QString &commandLine) {
    return commandLine.contains(u'*') || commandLine.contains(u'?');
}

QStringList candidates(const QString &partiesFolder, const QString &commandLine) {
    if (!isPattern(commandLine)) {
        const QString path = resolveWindowsName(partiesFolder, commandLine);
        // Drops the folder, so both branches return bare file names.
        return FichierExiste(path) ? QStringList{QFileInfo(path).fileName()} : QStringList{};
    }
    return QDir(partiesFolder).entryList({commandLine}, QDir::Files, QDir::Name);
}

} // namespace GameChoice
