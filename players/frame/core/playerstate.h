#pragma once

#include <QString>

// What a player's forms share for the whole run: its folders, the learner's name,
// the remembered list position of the exercise choice, and the threshold (-1 in
// choice mode).
struct PlayerState {
    QString programFolder;  // ends with "/"
    QString partiesFolder;  // programFolder + "parties/"
    QString ressourcFolder; // programFolder + "ressourc/"
    QString executable;     // "QUIVET.EXE" ...
    QString folderVariable; // the environment variable that may name the program folder
    QString learnerName;
    int rememberedPosition = 0;
    int threshold = -1; // the success threshold in game mode, a percentage

    bool gameMode() const { return threshold >= 0; }

    // The program name that the player's exercise files give: "QUIVET.EXE" for Quivet.
    static QString executableOf(const QString &playerName);

    // A file of the player's resources or of its exercises, whatever its case.
    QString ressource(const QString &name) const;
    QString partie(const QString &name) const;
};
