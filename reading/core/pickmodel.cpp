/*
 * Judges a single pick at the moment of the click, so button_ goes straight to GoOn or TryAgain
 * and press() only has to follow it up.
 */
#include "pickmodel.h"

PickModel::PickModel(QList<bool> right, Toggle toggle)
    : right_(std::move(right)), toggle_(toggle) {}

PickModel::Pick PickModel::pick(int box) {
    // This test comes first, so that with toggling a second click on the same box drops it instead
    // of judging it again.
    if (toggle_ == Toggle::Yes && box == picked_) {
        picked_ = -1;
        button_ = AnswerButton::Hidden;
        return Pick::Dropped;
    }
    picked_ = box;
    button_ = isRight(box) ? AnswerButton::GoOn : AnswerButton::TryAgain;
    return isRight(box) ? Pick::Right : Pick::Wrong;
}

ChoiceModel::Press PickModel::press() {
    // A pick is judged at the click: the button never asks for a verdict.
    return pressAnswerButton(
        button_, [this] { picked_ = -1; }, [] { return false; });
}

QList<int> PickModel::first(bool right) const {
    // For the boxes false, true, false, the right pick is 1 and the wrong one 0.
    const int box = static_cast<int>(right_.indexOf(right));
    return box < 0 ? QList<int>() : QList<int>{box};
}
