#pragma once

#include "playerscreen.h"
#include "screenorder.h"

#include <array>
#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

class RandomSource;

// A linking exercise as its file describes it: up to ten screens, each a picture
// with pairs of items (zones, dots or text labels) to link.
struct LinkingPair {
    QString gauche; // the places as the file writes them: "left|top|width|height"
    QString droite;
    QString texte; // the right item's caption when it is a text label
};

struct LinkingScreen : PlayerScreen {
    int typeZone = 0;
    int couleur = 0;
    int epaisseurLien = 0;
    int taillePolice = 0;
    int etiquetteTransparente = 0;
    int etiquetteCouleur = 0;
    int bordure = 0;
    int nbZones = 0;
    QList<LinkingPair> pairs;
};

struct LinkingExercise {
    static constexpr int kMostPairs = 25;

    static LinkingExercise read(const ExerciseFile &file, RandomSource &random);
    // Why the exercise cannot be played (a screen with more pairs than the window
    // holds), or empty.
    QString refusal() const;

    std::array<LinkingScreen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};

// The line of a pair, from its left item to its right one: from the sides that
// face each other, side by side or one above the other (a tie is side by side),
// a dot joined at its centre.
QLine linkEnds(const QRect &left, bool leftIsDot, const QRect &right, bool rightIsDot);

// The record line and score of a finished screen.
struct LinkingScreenResult {
    QString lines;
    float score = 0;
};

LinkingScreenResult scoreLinkingScreen(int screenNumber, int errors, int links, int outsideClicks);
