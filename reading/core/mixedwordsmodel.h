#pragma once

#include "choicemodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The answer of the mixed-words screen: the words to rebuild, the syllables of the
// shuffled row, what each word has received so far, and what the answer button
// offers. The words are built one after the other, each taking as many syllables
// as it has, whatever they are; the verdict is given word by word.
class MixedWordsModel {
public:
    // What a click on a syllable of the row did.
    enum class Take { Ignored, Added, WordDone, AllDone };

    MixedWordsModel() = default;
    // The words' letters, the number of syllables of each, and the letters of each
    // syllable of the row.
    MixedWordsModel(QStringList words, QList<int> syllables, QStringList row);

    int words() const { return static_cast<int>(words_.size()); }
    // The word being built (the number of words once all are built).
    int currentWord() const { return current_; }
    const QString &built(int word) const { return built_.at(word); }
    bool isUsed(int syllable) const { return used_.contains(syllable); }
    AnswerButton button() const { return button_; }

    // A syllable of the row goes to the end of the word being built.
    Take take(int syllable);
    // Every syllable back in the row; word 0 is built again.
    void reset();
    // The answer button: goes on, starts again after a wrong answer, or judges.
    ChoiceModel::Press press();

    // The syllables to click, in order, for a right answer and for a wrong one
    // (empty when there is none).
    QList<int> rightOrder() const;
    QList<int> wrongOrder() const;

private:
    QStringList buildOf(const QList<int> &order) const;
    bool searchRight(QList<int> &order) const;

    QStringList words_;
    QList<int> syllables_;
    QStringList row_;
    QStringList built_;
    QList<int> used_;
    int current_ = 0;
    int placed_ = 0;
    AnswerButton button_ = AnswerButton::Hidden;
};
