#pragma once

#include "choicemodel.h"

#include <QList>
#include <utility>

// The answer of the words-to-pictures screen: where each word stands (at home or
// on a drop zone, the zone of a word being the one under its own picture), the
// word picked, whether the zones show their arrows, and what the answer button
// offers. Two words may lie on one zone.
class MatchModel {
public:
    MatchModel() = default;
    explicit MatchModel(int words);

    int words() const { return static_cast<int>(zones_.size()); }
    // The zone a word lies on, -1 at home.
    int zoneOf(int word) const { return zones_.at(word); }
    // The word picked to be dropped, -1 for none.
    int chosen() const { return chosen_; }
    bool showsArrows() const { return arrows_; }
    AnswerButton button() const { return button_; }

    // A word at home is picked; a dropped word goes home.
    void clickWord(int word);
    // The word picked lies on the zone; the row of zones is counted.
    void clickZone(int zone);
    // The answer button: goes on, sends every word home after a wrong answer, or
    // judges: every word on the zone under its own picture.
    ChoiceModel::Press press();

    // The (word, zone) clicks of a right answer and of a wrong one.
    QList<std::pair<int, int>> rightDrops() const;
    QList<std::pair<int, int>> wrongDrops() const;

private:
    void allHome();

    QList<int> zones_;
    int chosen_ = -1;
    bool arrows_ = false;
    AnswerButton button_ = AnswerButton::Hidden;
};
