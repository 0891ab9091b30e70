#pragma once

#include "finding.h"

#include <QList>
#include <QString>

// What Tobrin would not take in its settings file ("reglages.txt" of its folder):
// values it replaces by its own, players that are not of the suite, keys it does
// not know, and games whose exercise file or pattern finds nothing in the player's
// exercises folder.
namespace TobrinCheck {

// True when the folder holds Tobrin's settings file.
bool isTobrinFolder(const QString &folder);
// The player's folder that a challenge of Tobrin's will use: the one that the
// player's variable names, else the player's folder beside Tobrin's (as the
// demo and an installation put them); empty when neither is a player's folder.
QString playerFolder(const QString &tobrinFolder, const QString &player);
QList<Finding> check(const QString &folder);

} // namespace TobrinCheck
