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
QList<Finding> check(const QString &folder);

} // namespace TobrinCheck
