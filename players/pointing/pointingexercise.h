#pragma once

#include "exercisescreens.h"

#include <array>
#include <QList>
#include <QRectF>
#include <QString>

class RandomSource;

// A pointing exercise as its file describes it: up to ten screens, each a picture
// with zones to find (winning value 1) and trap zones.
struct PointingZone {
    QRectF place; // twips from the picture's top-left corner
    int gagne = 0;
};

struct PointingScreen {
    QString fond;
    QString consigneOrale;
    QString consigneEcrite;
    int consigneCouleur = 0;
    int consigneTaille = 0;
    double consigneX = 0;
    double consigneY = 0;
    QString btnQuit;
    QString btnExplic;
    int nbZones = 0;
    QList<PointingZone> zones;
    float score = 0;
};

struct PointingExercise {
    static constexpr int kMostZones = 25;

    // Reads the screens and zones of an exercise file's text (LitExercice).
    static PointingExercise read(const QString &text, RandomSource &random);

    std::array<PointingScreen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};

// The lines and score of a finished screen, from the state of its zones: "G"
// found, "P" clicked but not to find.
struct PointingScreenResult {
    QString lines;
    float score = 0;
};

PointingScreenResult scoreScreen(int screenNumber, const QStringList &zoneTags, bool allToFind,
                                 int outsideClicks);
