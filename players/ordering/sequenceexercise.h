#pragma once

#include "playerexercise.h"
#include "playerscreen.h"

#include <QList>
#include <QPoint>
#include <QString>

// An item of an ordering screen: a picture to put in its slot, a fixed one, or a
// decoy not to be clicked.
struct SequenceItem {
    enum class Kind { ToOrder, Fixed, Decoy };

    QString picture; // also the item's identity: two items of one picture are alike
    Kind kind = Kind::ToOrder;
    QString tag;  // the kind as the file writes it
    QPoint place; // its slot, or where a fixed item or decoy stands (twips)
    QPoint start; // where an item to order waits
};

struct SequenceScreen : PlayerScreen {
    int nbZones = 0;
    QList<SequenceItem> items;

    void read(const ExerciseFile::Section &keys);
};

// An ordering exercise as its file describes it: up to ten screens of up to 26 items.
struct SequenceExercise : PlayerExercise<SequenceScreen, SequenceExercise> {
    static constexpr int kMostItems = 26;
};
