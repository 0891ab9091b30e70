#pragma once

#include "exercisefile.h"

#include <QString>

// What every player's screen holds, whatever its items: the background picture,
// the spoken and written instruction, the quit and replay zones, and the score
// once the screen is played.
struct PlayerScreen {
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

    // Reads the screen's own keys ("FOND", "CONSIGNE_ORALE" ...).
    void readFrame(const ExerciseFile::Section &keys);
};
