/*
 * Holds the rules of a table screen without its widgets. next takes an item from the shuffled
 * queue, and cell or bin judges the click on it; a right answer leaves nothing presented until
 * next is called again.
 */
#include "tablemodel.h"

TableModel::TableModel(QList<TableItem> items, RandomSource &random) : items_(std::move(items)) {
    QList<int> list;
    for (int k = 1; k <= this->items(); ++k) {
        const TableItem::Kind kind = items_.at(k - 1).kind;
        if (kind == TableItem::Kind::Image || kind == TableItem::Kind::Decoy) {
            // Numbers stay those of the full list: Model, Image, Other, Decoy give 2 and 4.
            list.append(k);
        }
    }
    queue_ = ExerciseScreens::MelangeListe(list, random);
}

bool TableModel::next() {
    presented_ = queue_.isEmpty() ? 0 : queue_.takeFirst();
    return presented_ != 0;
}

TableModel::Answer TableModel::cell(int item) {
    if (presented_ == 0) {
        return Answer::Ignored;
    }
    if (item != presented_) {
        // The item stays presented, so the child can try again.
        ++errors_;
        return Answer::Wrong;
    }
    presented_ = 0;
    return Answer::Right;
}

TableModel::Answer TableModel::bin() {
    if (presented_ == 0) {
        return Answer::Ignored;
    }
    if (items_.at(presented_ - 1).kind != TableItem::Kind::Decoy) {
        ++errors_;
        return Answer::Wrong;
    }
    presented_ = 0;
    return Answer::Right;
}
