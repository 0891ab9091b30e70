#pragma once

#include "finding.h"

#include <QList>
#include <QString>

class ScreenTable;
class TilvanoFolders;

// What Tilvano would refuse or miss in the lessons of its program folder: lesson
// files it cannot read as text, lines that their screen refuses, and the word
// pictures, word sounds and instruction sounds that are not there. Lines that a
// "vv" line skips are not played, so not checked.
namespace LessonCheck {

// One thing wrong with a lesson line.
struct LineProblem {
    enum class Kind {
        Refused,          // its screen cannot take it
        Picture,          // a word's picture is not there
        Sound,            // a word's sound is not there
        InstructionSound, // an instruction's sound is not there
    };
    Kind kind = Kind::Refused;
    QString message;
    QString file; // the missing file
    QString stem; // the word's file stem
};

// What Tilvano would refuse or miss in one line ("mi" or exercise) of a lesson.
QList<LineProblem> lineProblems(const TilvanoFolders &folders, const ScreenTable &screens,
                                const QString &line);

// True when the folder holds Tilvano's lessons folder.
bool isTilvanoFolder(const QString &programFolder);
QList<Finding> check(const QString &programFolder, const ScreenTable &screens);

} // namespace LessonCheck
