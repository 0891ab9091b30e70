#pragma once

#include "playerexercise.h"
#include "playerscreen.h"

#include <QList>
#include <QPoint>
#include <QString>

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

    void read(const ExerciseFile::Section &keys);
};

struct SortingExercise : PlayerExercise<SortingScreen, SortingExercise> {
    static constexpr int kMostCells = 25;
    // A screen's background that stands for none.
    static QString noBackground() { return QStringLiteral("Pas de fond"); }
};

// The record lines and score of a finished screen.
ScreenResult scoreSortingScreen(int screenNumber, int errors, int successes, int outsideClicks);
