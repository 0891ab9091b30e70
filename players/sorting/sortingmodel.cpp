#include "sortingmodel.h"

#include "randomsource.h"

SortingModel::SortingModel(const SortingScreen &screen, RandomSource &random)
    : cells_(screen.cells) {
    QString list;
    for (int cell = 0; cell < cells_.size(); ++cell) {
        const CellKind kind = cells_.at(cell).kind;
        if (kind == CellKind::Active || (kind == CellKind::Parasite && screen.hasBin())) {
            list += ExerciseScreens::twoDigits(cell);
        }
    }
    list = ExerciseScreens::MelangeListe(list, 2, random);
    for (int at = 0; at + 1 < list.size(); at += 2) {
        pieces_.append(list.mid(at, 2).toInt());
    }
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

SortingModel::Answer SortingModel::take() {
    ++successes_;
    pieces_.removeFirst();
    return Answer::Right;
}
