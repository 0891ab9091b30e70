#pragma once

#include "choicemodel.h"

#include <QList>

// The answer of a screen judged at the click: the child picks one box, and a right
// box is the answer at once while a wrong one shows the red cross. With toggling,
// a second click on the picked box gives it back.
class PickModel {
public:
    enum class Toggle { Yes, No };
    // What a click on a box did.
    enum class Pick { Dropped, Wrong, Right };

    PickModel() = default;
    PickModel(QList<bool> right, Toggle toggle);

    int size() const { return static_cast<int>(right_.size()); }
    bool isRight(int box) const { return right_.at(box); }
    // The box picked last (-1 for none).
    int picked() const { return picked_; }
    AnswerButton button() const { return button_; }

    Pick pick(int box);
    // The answer button: goes on after a right pick, gives a wrong pick back.
    ChoiceModel::Press press();

    // A right box to click, and a wrong one (empty when there is none).
    QList<int> rightPick() const { return first(true); }
    QList<int> wrongPick() const { return first(false); }

private:
    QList<int> first(bool right) const;

    QList<bool> right_;
    Toggle toggle_ = Toggle::No;
    int picked_ = -1;
    AnswerButton button_ = AnswerButton::Hidden;
};
