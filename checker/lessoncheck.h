#pragma once

#include "finding.h"

#include <QList>
#include <QString>

class ScreenTable;

// What Tilvano would refuse or miss in the lessons of its program folder: lesson
// files it cannot read as text, lines that their screen refuses, and the word
// pictures, word sounds and instruction sounds that are not there. Lines that a
// "vv" line skips are not played, so not checked.
namespace LessonCheck {

// True when the folder holds Tilvano's lessons folder.
bool isTilvanoFolder(const QString &programFolder);
QList<Finding> check(const QString &programFolder, const ScreenTable &screens);

} // namespace LessonCheck
