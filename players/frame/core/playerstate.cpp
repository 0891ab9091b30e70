/*
 * Resolves file names against the resource or exercise folder, and derives a player's program name
 * by upper-casing its name.
 */
#include "playerstate.h"

#include "windowsname.h"

QString PlayerState::executableOf(const QString &playerName) {
    return playerName.toUpper() + QStringLiteral(".EXE");
}

QString PlayerState::ressource(const QString &name) const {
    return resolveWindowsName(ressourcFolder, name);
}

QString PlayerState::partie(const QString &name) const {
    return resolveWindowsName(partiesFolder, name);
}
