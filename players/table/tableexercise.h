#pragma once

#include "playerexercise.h"
#include "playerscreen.h"

#include <QList>
#include <QPoint>
#include <QString>

// An item of a double-entry table screen.
struct TableItem {
    enum class Kind {
        Image, // to place in its cell
        Model, // shown in its cell from the start
        Decoy, // for the bin
        Other, // not shown
    };

    QString picture;
    Kind kind = Kind::Other;
    QString tag; // the kind as the file writes it
    QPoint cell; // the left and top of its cell (twips)
};

struct TableScreen : PlayerScreen {
    int nbZones = 0;
    QString origine;  // the presentation place
    QString poubelle; // the bin's place
    QList<TableItem> items;

    void read(const ExerciseFile::Section &keys);
};

// A double-entry table exercise as its file describes it: up to ten screens of up to
// 26 items; "[ALEATOIRE]" shuffles its screens ten times in a row.
struct TableExercise : PlayerExercise<TableScreen, TableExercise, 10> {
    static constexpr int kMostItems = 26;
};
