#pragma once

#include "playerexercise.h"
#include "playerscreen.h"

#include <QList>
#include <QRectF>
#include <QString>

// A pointing exercise as its file describes it: up to ten screens, each a picture
// with zones to find (winning value 1) and trap zones.
struct PointingZone {
    QRectF place; // twips from the picture's top-left corner
    int gagne = 0;
};

struct PointingScreen : PlayerScreen {
    int nbZones = 0;
    QList<PointingZone> zones;

    // The window has 25 zones: a file that asks for more gets the first 25.
    void read(const ExerciseFile::Section &keys);
};

struct PointingExercise : PlayerExercise<PointingScreen, PointingExercise> {
    static constexpr int kMostZones = 25;
};

// What the child did with a zone of the screen.
enum class ZoneState { Untouched, Found, Missed };

// The lines and score of a finished screen, from the state of its zones.
ScreenResult scoreScreen(int screenNumber, const QList<ZoneState> &zones, bool allToFind,
                         int outsideClicks);
