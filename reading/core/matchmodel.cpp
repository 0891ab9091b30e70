/*
 * Keeps track of which zone each word was dropped on and judges the whole set. zones_ is indexed
 * by word and holds -1 for a word at home; clickWord() picks or frees a word, clickZone() places
 * the picked one. A word and its picture share one index, so an answer is right when each entry
 * equals its own position.
 */
#include "matchmodel.h"

#include <algorithm>

MatchModel::MatchModel(int words) : zones_(words, -1) {}

void MatchModel::clickWord(int word) {
    chosen_ = -1;
    arrows_ = true;
    if (zones_.at(word) < 0) {
        chosen_ = word;
    } else {
        // The freed word is not picked: it takes a second click to move it again.
        zones_[word] = -1;
        button_ = AnswerButton::Hidden;
    }
}

void MatchModel::clickZone(int zone) {
    if (chosen_ >= 0) {
        // The word stays picked: another zone moves it again.
        zones_[chosen_] = zone;
    }
    // The button is worked out again even when no word was picked and nothing moved.
    const bool full = std::none_of(zones_.begin(), zones_.end(), [](int at) { return at < 0; });
    button_ = full ? AnswerButton::Judge : AnswerButton::Hidden;
}

void MatchModel::allHome() {
    zones_.fill(-1);
    chosen_ = -1;
}

ChoiceModel::Press MatchModel::press() {
    const ChoiceModel::Press press = pressAnswerButton(
        button_, [this] { allHome(); },
        [this] {
            for (int word = 0; word < words(); ++word) {
                if (zones_.at(word) != word) {
                    return false;
                }
            }
            return true;
        });
    // A verdict hides the arrows until the next clickWord().
    if (press == ChoiceModel::Press::Wrong || press == ChoiceModel::Press::Right) {
        arrows_ = false;
    }
    return press;
}

QList<std::pair<int, int>> MatchModel::rightDrops() const {
    QList<std::pair<int, int>> drops;
    for (int word = 0; word < words(); ++word) {
        drops.append({word, word});
    }
    return drops;
}

QList<std::pair<int, int>> MatchModel::wrongDrops() const {
    QList<std::pair<int, int>> drops;
    for (int word = 0; word < words(); ++word) {
        // Each word goes one zone on, the last to the first: three words give 0-1, 1-2 and 2-0.
        drops.append({word, (word + 1) % words()});
    }
    return drops;
}
