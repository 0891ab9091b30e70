#pragma once

#include "tableexercise.h"

#include <QList>

class RandomSource;

// What the child has done with the items of a table screen: the items still to
// present in their shuffled order, the one presented, and the screen's counters.
// Items are numbered from 1; every item of the screen counts in its score.
class TableModel {
public:
    // What a click on a cell or on the bin did.
    enum class Answer { Ignored, Wrong, Right };

    TableModel() = default;
    TableModel(QList<TableItem> items, RandomSource &random);

    int items() const { return static_cast<int>(items_.size()); }
    const QList<int> &queue() const { return queue_; }
    // The item presented, 0 for none.
    int presented() const { return presented_; }
    TableItem::Kind kind(int item) const { return items_.at(item - 1).kind; }
    int errors() const { return errors_; }
    int outsideClicks() const { return outside_; }

    // Presents the next item of the queue; false when none is left.
    bool next();
    // The cell takes the presented item when it is the item's own.
    Answer cell(int item);
    // The bin takes a presented decoy.
    Answer bin();
    void clickBeside() { ++outside_; }

private:
    QList<TableItem> items_;
    QList<int> queue_;
    int presented_ = 0;
    int errors_ = 0;
    int outside_ = 0;
};
