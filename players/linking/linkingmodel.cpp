/*
 * Keeps one pick per side: a new pick replaces the earlier one on its side, and a completed
 * attempt, right or wrong, clears both.
 */
#include "linkingmodel.h"

LinkingModel::Click LinkingModel::click(Side side, int pair) {
    if (isLinked(pair)) {
        ++outside_;
        return Click::AlreadyLinked;
    }
    (side == Side::Left ? left_ : right_) = pair;
    const int partner = side == Side::Left ? right_ : left_;
    if (partner == 0) {
        return Click::Picked;
    }
    left_ = 0;
    right_ = 0;
    if (partner == pair) {
        ++links_;
        linked_[pair - 1] = true;
        return Click::Linked;
    }
    ++errors_;
    return Click::Wrong;
}
