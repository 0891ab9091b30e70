#pragma once

#include <QString>
#include <QStringList>

// The exercise that a player's command line names in game mode: a file of the
// exercises folder, or a pattern with "*" or "?" among whose files one is drawn.
namespace GameChoice {

// The command line of the player's arguments, empty in choice mode.
QString commandLine(const QStringList &arguments);
bool isPattern(const QString &commandLine);
// The files of the folder that the command line can give: the one it names when
// it is there (in any case), or every file that the pattern matches (in any case),
// by name.
QStringList candidates(const QString &partiesFolder, const QString &commandLine);

} // namespace GameChoice
