#pragma once

#include <QList>

// What a screen's answer button offers: nothing yet, a verdict on the answer,
// another try after a wrong one, the way on after the right one, or the start of
// the work once a written model has been seen.
enum class AnswerButton { Hidden, Judge, TryAgain, GoOn, Model };

// A press on the answer button of any screen: goes on after a right answer, clears
// the answer after a wrong one or once its model has been seen, or, when the answer
// is ready, judges it with `isRight` and offers what follows.
template <typename Clear, typename IsRight>
auto pressAnswerButton(AnswerButton &button, Clear clear, IsRight isRight);

// The answer of a screen where the child chooses boxes: which boxes are right,
// which are chosen, and what the answer button offers. Plain values, so that a
// screen's rules can be checked without its widgets.
class ChoiceModel {
public:
    // How a choice is judged right.
    enum class Rule {
        RightBoxes, // exactly the right boxes; the verdict is offered once as many are chosen
        Count,      // as many boxes as there are right ones, whichever; offered at the first
    };
    // What a press on the answer button did.
    enum class Press { Nothing, Finished, Cleared, Wrong, Right };

    ChoiceModel() = default;
    ChoiceModel(QList<bool> right, Rule rule);

    int size() const { return static_cast<int>(right_.size()); }
    bool isRight(int index) const { return right_.at(index); }
    bool isChosen(int index) const { return chosen_.at(index); }
    int chosenCount() const;
    int rightCount() const;
    AnswerButton button() const { return button_; }

    // A click on a box chooses it or gives it back.
    void toggle(int index);
    // A click on the answer button: goes on, clears a wrong choice, or judges.
    Press press();

    // The boxes of a right answer, and of a wrong one that the button would judge
    // (empty when every choice is right).
    QList<int> rightChoice() const;
    QList<int> wrongChoice() const;

private:
    bool offersVerdict() const;
    bool isRightChoice() const;

    QList<bool> right_;
    QList<bool> chosen_;
    Rule rule_ = Rule::RightBoxes;
    AnswerButton button_ = AnswerButton::Hidden;
};

template <typename Clear, typename IsRight>
auto pressAnswerButton(AnswerButton &button, Clear clear, IsRight isRight) {
    switch (button) {
    case AnswerButton::Hidden:
        return ChoiceModel::Press::Nothing;
    case AnswerButton::GoOn:
        return ChoiceModel::Press::Finished;
    case AnswerButton::Model:
    case AnswerButton::TryAgain:
        clear();
        button = AnswerButton::Hidden;
        return ChoiceModel::Press::Cleared;
    case AnswerButton::Judge:
        break;
    }
    if (!isRight()) {
        button = AnswerButton::TryAgain;
        return ChoiceModel::Press::Wrong;
    }
    button = AnswerButton::GoOn;
    return ChoiceModel::Press::Right;
}
