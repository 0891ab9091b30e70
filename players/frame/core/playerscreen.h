#pragma once

#include "exercisefile.h"

#include <QString>

// What every player's screen holds, whatever its items: the background picture,
// the spoken and written instruction, the quit and replay zones, and the score
// once the screen is played.
struct PlayerScreen {
    // The largest size of the written instruction, in points: larger would not fit.
    static constexpr int kLargestInstruction = 72;

    QString fond;
    QString consigneOrale;
    QString consigneEcrite;
    int consigneCouleur = 0;
    int consigneTaille = 0;
    double consigneX = 0;
    double consigneY = 0;
    QString btnQuit;
    QString btnExplic;
    float score = 0;

    // Reads the keys that every screen has ("FOND", "CONSIGNE_ORALE" ...).
    void readFrame(const ExerciseFile::Section &keys);
};

// What a finished screen leaves: its lines of the results record and its score
// out of 100.
struct ScreenResult {
    QString lines;
    float score = 0;
};
