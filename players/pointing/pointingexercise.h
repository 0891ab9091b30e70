#pragma once

#include "playerscreen.h"
#include "screenorder.h"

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

struct PointingScreen : PlayerScreen {
    int nbZones = 0;
    QList<PointingZone> zones;
};

struct PointingExercise {
    static constexpr int kMostZones = 25;

    // Reads the screens and zones of an exercise file (LitExercice).
    static PointingExercise read(const ExerciseFile &file, RandomSource &random);

    std::array<PointingScreen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};

// What the child did with a zone of the screen.
enum class ZoneState { Untouched, Found, Missed };

// The lines and score of a finished screen, from the state of its zones.
struct PointingScreenResult {
    QString lines;
    float score = 0;
};

PointingScreenResult scoreScreen(int screenNumber, const QList<ZoneState> &zones, bool allToFind,
                                 int outsideClicks);
