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
// Why the checker does not read the file, in French, or empty when it does: no
// regular file of at most a text's size, or a link that leads out of the folder it
// was given.
QString whyNotRead(const QString &folder, const QString &path);

} // namespace FolderCheck
