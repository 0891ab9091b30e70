#pragma once

#include "playerscreen.h"
#include "screenorder.h"

#include <array>
#include <QList>
#include <QPoint>
#include <QString>

class RandomSource;

// What a cell of a sorting screen is.
enum class CellKind {
    Active,   // a piece to put in its place
    Inactive, // a fixed piece, in its place from the start
    Parasite, // a stray piece, for the bin
    Hidden,   // not shown; the last two cells picture the bin
};

struct SortingCell {
    QPoint place; // where the cell belongs on the picture area (twips)
    CellKind kind = CellKind::Hidden;
    QString tag; // the kind as the file writes it
};

// A sorting exercise as its file describes it: up to ten screens, each a photo cut
// into a grid of cells.
struct SortingScreen : PlayerScreen {
    QString photo;
    bool modele = false;
    int columns = 0;
    int rows = 0;
    QString zoneOrigine;
    QString zonePoubelle;
    QList<SortingCell> cells;

    int cellCount() const { return columns * rows; }
    bool hasBin() const { return !zonePoubelle.isEmpty(); }
};

struct SortingExercise {
    static constexpr int kMostCells = 25;
    // A screen's background that stands for none.
    static QString noBackground() { return QStringLiteral("Pas de fond"); }

    static SortingExercise read(const ExerciseFile &file, RandomSource &random);
    // Why the exercise cannot be played (a grid of more cells than the window has),
    // or empty.
    QString refusal() const;
    // Why screen n cannot be played, or empty.
    QString screenRefusal(int n) const;

    std::array<SortingScreen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};

// The record lines and score of a finished screen.
struct SortingScreenResult {
    QString lines;
    float score = 0;
};

SortingScreenResult scoreSortingScreen(int screenNumber, int errors, int successes,
                                       int outsideClicks);
