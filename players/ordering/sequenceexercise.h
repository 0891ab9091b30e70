#pragma once

#include "playerscreen.h"
#include "screenorder.h"

#include <array>
#include <QList>
#include <QPoint>
#include <QString>

class RandomSource;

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
};

// An ordering exercise as its file describes it: up to ten screens of up to 26 items.
struct SequenceExercise {
    static constexpr int kMostItems = 26;

    static SequenceExercise read(const ExerciseFile &file, RandomSource &random);
    // Why the exercise cannot be played (a screen of more items than the window
    // holds), or empty.
    QString refusal() const;
    // Why screen n cannot be played, or empty.
    QString screenRefusal(int n) const;

    std::array<SequenceScreen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};
