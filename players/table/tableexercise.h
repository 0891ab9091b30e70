#pragma once

#include "playerscreen.h"
#include "screenorder.h"

#include <array>
#include <QList>
#include <QPoint>
#include <QString>

class RandomSource;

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
};

// A double-entry table exercise as its file describes it: up to ten screens of up to
// 26 items; "[ALEATOIRE]" shuffles its screens ten times in a row.
struct TableExercise {
    static constexpr int kMostItems = 26;

    static TableExercise read(const ExerciseFile &file, RandomSource &random);
    // Why the exercise cannot be played (a screen of more items than the window
    // holds), or empty.
    QString refusal() const;
    // Why screen n cannot be played, or empty.
    QString screenRefusal(int n) const;

    std::array<TableScreen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};
