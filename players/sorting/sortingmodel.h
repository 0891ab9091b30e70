#pragma once

#include "sortingexercise.h"

#include <QList>
#include <QPoint>

class RandomSource;

// What the child has done with the pieces of a sorting screen: the pieces still to
// handle in the order they come (the first one is shown), and the screen's counters.
class SortingModel {
public:
    // What a click on a place or on the bin did.
    enum class Answer { Ignored, Wrong, Right };

    SortingModel() = default;
    // The pieces of the screen to handle (its active cells, and its stray ones when it
    // has a bin), shuffled so that none keeps its rank when that can be reached.
    SortingModel(const SortingScreen &screen, RandomSource &random);

    const QList<int> &pieces() const { return pieces_; }
    bool hasPiece() const { return !pieces_.isEmpty(); }
    // The cell of the piece shown, -1 for none.
    int current() const { return hasPiece() ? pieces_.first() : -1; }
    CellKind kind(int cell) const { return cells_.at(cell).kind; }
    int errors() const { return errors_; }
    int successes() const { return successes_; }
    int outsideClicks() const { return outside_; }

    // A place at the piece's own position takes it (any place there is right).
    Answer place(QPoint target);
    // The bin takes a stray piece.
    Answer bin();
    void clickBeside() { ++outside_; }

private:
    Answer take();

    QList<SortingCell> cells_;
    QList<int> pieces_;
    int errors_ = 0;
    int successes_ = 0;
    int outside_ = 0;
};
