/*
 * Runs the queue of pieces of a sorting screen. The constructor lists the cells to handle and
 * shuffles them; place() and bin() judge the first one and remove it through take() when the
 * answer is right. A wrong answer adds an error and leaves the same piece waiting.
 */
#include "sortingmodel.h"

#include "randomsource.h"

SortingModel::SortingModel(const SortingScreen &screen, RandomSource &random)
    : cells_(screen.cells) {
    QList<int> list;
    for (int cell = 0; cell < cells_.size(); ++cell) {
        const CellKind kind = cells_.at(cell).kind;
        if (kind == CellKind::Active || (kind == CellKind::Parasite && screen.hasBin())) {
            list.append(cell);
        }
    }
    pieces_ = ExerciseScreens::MelangeListe(list, random);
}

SortingModel::Answer SortingModel::place(QPoint target) {
    if (!hasPiece()) {
        return Answer::Ignored;
    }
    if (target != cells_.at(current()).place) {
        ++errors_;
        return Answer::Wrong;
    }
    return take();
}

SortingModel::Answer SortingModel::bin() {
    if (!hasPiece()) {
        return Answer::Ignored;
    }
    if (cells_.at(current()).kind != CellKind::Parasite) {
        ++errors_;
        return Answer::Wrong;
    }
    return take();
}

// Needs a piece in the queue: both callers test hasPiece() first.
SortingModel::Answer SortingModel::take() {
    ++successes_;
    pieces_.removeFirst();
    return Answer::Right;
}
