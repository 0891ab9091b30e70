/*
 * Keeps two lists of equal length, the right boxes and the chosen ones, and compares them under
 * one of two rules. Each toggle decides again whether the button offers a verdict; press then
 * judges, and a wrong choice is cleared by the press after it.
 */
#include "choicemodel.h"

#include <algorithm>

ChoiceModel::ChoiceModel(QList<bool> right, Rule rule)
    : right_(std::move(right)), chosen_(right_.size(), false), rule_(rule) {}

int ChoiceModel::chosenCount() const {
    return static_cast<int>(std::count(chosen_.begin(), chosen_.end(), true));
}

int ChoiceModel::rightCount() const {
    return static_cast<int>(std::count(right_.begin(), right_.end(), true));
}

bool ChoiceModel::offersVerdict() const {
    // Under RightBoxes the offer can be withdrawn: with two right boxes, choosing a third hides
    // the button again.
    return rule_ == Rule::Count ? chosenCount() > 0 : chosenCount() == rightCount();
}

void ChoiceModel::toggle(int index) {
    chosen_[index] = !chosen_[index];
    button_ = offersVerdict() ? AnswerButton::Judge : AnswerButton::Hidden;
}

ChoiceModel::Press ChoiceModel::press() {
    const Press press = pressAnswerButton(
        button_, [this] { chosen_.fill(false); }, [this] { return isRightChoice(); });
    if (press == Press::Right) {
        // A right count shows which boxes were meant.
        chosen_ = right_;
    }
    return press;
}

bool ChoiceModel::isRightChoice() const {
    bool right = chosenCount() == rightCount();
    if (rule_ == Rule::RightBoxes) {
        for (int i = 0; i < size(); ++i) {
            // With equal counts, no wrong box chosen means exactly the right ones are. If 0 and 2
            // are right, choosing 0 and 1 passes the count but fails on 1.
            right = right && (!chosen_.at(i) || right_.at(i));
        }
    }
    return right;
}

QList<int> ChoiceModel::rightChoice() const {
    QList<int> boxes;
    for (int i = 0; i < size(); ++i) {
        if (right_.at(i)) {
            boxes.append(i);
        }
    }
    return boxes;
}

QList<int> ChoiceModel::wrongChoice() const {
    QList<int> boxes = rightChoice();
    if (rule_ == Rule::Count) {
        // One box more than the right count, or one fewer when every box is right.
        const int count = rightCount() < size() ? rightCount() + 1 : rightCount() - 1;
        QList<int> first;
        for (int i = 0; i < count; ++i) {
            first.append(i);
        }
        return first;
    }
    const auto wrong = std::find(right_.begin(), right_.end(), false);
    if (wrong == right_.end() || boxes.isEmpty()) {
        return {};
    }
    // Swapping one box keeps the count, so the button still offers a verdict: right boxes 0 and 2
    // of three become 0 and 1.
    boxes.last() = static_cast<int>(wrong - right_.begin());
    return boxes;
}
