#pragma once

#include <QStringList>

class QTextStream;
class ScreenTable;

// The checker's report on the command line: each finding on a line, then what was
// checked. Its exit code: 0 when the folders are clean, 1 when something is to
// mend, 2 when a folder holds no lessons or exercises at all.
namespace TextReport {

int run(const QStringList &folders, const ScreenTable &screens, QTextStream &out);

} // namespace TextReport
