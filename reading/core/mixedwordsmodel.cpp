/*
 * Rebuilds several words from one shuffled row of syllables, and can work out click orders that
 * give a right or a wrong answer. take() fills built_ word by word, moving on when the count in
 * syllables_ is reached, and press() compares the result with words_. The order searches are const
 * and use buildOf(), so they leave the child's progress alone.
 */
#include "mixedwordsmodel.h"

MixedWordsModel::MixedWordsModel(QStringList words, QList<int> syllables, QStringList row)
    : words_(std::move(words)), syllables_(std::move(syllables)), row_(std::move(row)) {
    reset();
}

MixedWordsModel::Take MixedWordsModel::take(int syllable) {
    // Syllables are told apart by their index in the row, so two with the same letters can each be
    // used once.
    if (isUsed(syllable) || current_ >= words()) {
        return Take::Ignored;
    }
    used_.append(syllable);
    built_[current_] += row_.at(syllable);
    // With counts 2 and 3, the clicks return Added, WordDone, Added, Added, AllDone.
    if (++placed_ < syllables_.at(current_)) {
        return Take::Added;
    }
    placed_ = 0;
    if (++current_ < words()) {
        return Take::WordDone;
    }
    button_ = AnswerButton::Judge;
    return Take::AllDone;
}

void MixedWordsModel::reset() {
    // One empty string for each word must exist before take() appends to built_[current_].
    built_ = QStringList(words_.size(), QString());
    used_.clear();
    current_ = 0;
    placed_ = 0;
    button_ = AnswerButton::Hidden;
}

ChoiceModel::Press MixedWordsModel::press() {
    return pressAnswerButton(
        button_, [this] { reset(); }, [this] { return built_ == words_; });
}

QStringList MixedWordsModel::buildOf(const QList<int> &order) const {
    QStringList built;
    int next = 0;
    for (const int count : syllables_) {
        QString word;
        for (int i = 0; i < count && next < order.size(); ++i) {
            word += row_.at(order.at(next++));
        }
        built.append(word);
    }
    return built;
}

// Tries the unused syllables depth first and takes back each one that leads nowhere. For "papa"
// and "pari", two syllables each, from the row ri, pa, pa, pa, starting with 0 fails at once and
// the order found is 1, 2, 3, 0.
bool MixedWordsModel::searchRight(QList<int> &order) const {
    const QStringList built = buildOf(order);
    // Every word so far must be the beginning of its own.
    for (int word = 0; word < words(); ++word) {
        if (!words_.at(word).startsWith(built.at(word))) {
            return false;
        }
    }
    if (order.size() == row_.size()) {
        return built == words_;
    }
    for (int syllable = 0; syllable < row_.size(); ++syllable) {
        if (!order.contains(syllable)) {
            order.append(syllable);
            if (searchRight(order)) {
                return true;
            }
            order.removeLast();
        }
    }
    return false;
}

QList<int> MixedWordsModel::rightOrder() const {
    QList<int> order;
    return searchRight(order) ? order : QList<int>();
}

QList<int> MixedWordsModel::wrongOrder() const {
    const QList<int> right = rightOrder();
    for (int i = 0; i < right.size(); ++i) {
        for (int j = i + 1; j < right.size(); ++j) {
            QList<int> order = right;
            order.swapItemsAt(i, j);
            // Swapping equal syllables rebuilds the same words, so pairs are tried until the
            // result differs.
            if (buildOf(order) != words_) {
                return order;
            }
        }
    }
    return {};
}
