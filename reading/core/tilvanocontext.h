#pragma once

#include "tilvanofolders.h"

#include <QString>

// The values that Tilvano's forms share for the whole run: its folders, the
// identified learner's results file and the three values through which the
// lesson sequence and an exercise screen meet.
struct TilvanoContext {
    explicit TilvanoContext(const QString &programFolder) : folders(programFolder) {}

    TilvanoFolders folders;
    QString Fichier_Bilan;
    QString currentExerciseLine;
    QString currentInstructionLine;
    bool exerciseSuccess = true;
};
