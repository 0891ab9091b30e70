#pragma once

#include "finding.h"

#include <QList>
#include <QString>

// What the players would refuse or miss in the exercise files of a player's program
// folder (its "parties" folder): files they cannot read as text, files that name no
// player, each player's own checks, and teaching sheets that cannot be opened.
namespace ExerciseCheck {

// True when the folder holds a player's exercises folder.
bool isPlayerFolder(const QString &programFolder);
QList<Finding> check(const QString &programFolder);

} // namespace ExerciseCheck
