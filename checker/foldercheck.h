#pragma once

#include "finding.h"

#include <QList>
#include <QString>

class ScreenTable;

// The checks of a folder as a teacher gives it: Tilvano's program folder, a
// player's, or a folder that holds several of them (as the demo does). The files
// are named from the folder given, the findings sorted by file.
namespace FolderCheck {

struct Result {
    QList<Finding> findings;
    int programs = 0; // the program folders checked
};

Result check(const QString &given, const ScreenTable &screens);
// Whether the file, links followed, lies inside the folder: the checker reads
// nothing out of the folder it was given.
bool staysInside(const QString &folder, const QString &path);

} // namespace FolderCheck
