#pragma once

#include "playerexercise.h"
#include "playerscreen.h"

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

// A linking exercise as its file describes it: up to ten screens, each a picture
// with pairs of items (zones, dots or text labels) to link.
struct LinkingPair {
    QString gauche; // the places as the file writes them: "left|top|width|height"
    QString droite;
    QString texte; // the right item's caption when it is a text label
};

// What an item of a pair is.
enum class LinkingItem {
    Zone,         // an invisible zone of the picture, the size of its place
    BorderedZone, // the same with a border
    Dot,          // a dot, the size of its glyph
    Label,        // a text label, the size of its text
    Plain,        // a zone for a kind that does not exist
};

struct LinkingItems {
    LinkingItem left;
    LinkingItem right;
};

// The items of the pairs of a screen by its "TYPE_ZONE" (0 to 4).
LinkingItems linkingItems(int typeZone);
// Whether the item takes the size of its place rather than its own.
bool takesPlaceSize(LinkingItem item);
// Whether "TYPE_ZONE" names one of the kinds of pair.
bool isZoneType(int typeZone);
// Where an item without text is shown: its place, made a square big enough to be
// clicked when it is narrower than that.
QRect zonePlace(const QRect &written);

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

    void read(const ExerciseFile::Section &keys);
};

struct LinkingExercise : PlayerExercise<LinkingScreen, LinkingExercise> {
    static constexpr int kMostPairs = 25;
    // The items' font size when the screen gives none, in points.
    static constexpr double kDesignPoints = 12;
};

// The line of a pair, from its left item to its right one: from the sides that
// face each other, side by side or one above the other (a tie is side by side),
// a dot joined at its centre.
QLine linkEnds(const QRect &left, bool leftIsDot, const QRect &right, bool rightIsDot);

// The record line and score of a finished screen.
ScreenResult scoreLinkingScreen(int screenNumber, int errors, int links, int outsideClicks);
