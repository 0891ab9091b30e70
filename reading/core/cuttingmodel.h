#pragma once

#include "choicemodel.h"

#include <QList>
#include <QString>

// The answer of the word-cutting screen: the word as the child has cut it so far,
// the cut word it must become, and what the answer button offers.
class CuttingModel {
public:
    // How the screen opens: on the word to cut, or on the cut word as a model.
    enum class Start { Cutting, Model };

    CuttingModel() = default;
    // The cut word: its syllables apart by single blanks.
    CuttingModel(QString cutWord, Start start);

    // The word as the child has cut it (the model while the model is shown).
    const QString &text() const { return text_; }
    const QString &cutWord() const { return cutWord_; }
    int cuts() const { return static_cast<int>(cutWord_.count(u' ')); }
    AnswerButton button() const { return button_; }
    // The word can be cut: no model shown and no right answer given.
    bool isOpen() const { return button_ != AnswerButton::Model && button_ != AnswerButton::GoOn; }

    // A click before the character at this position: a gap just after or just
    // before is taken away, or one is put in; the ends of the word change nothing.
    void click(int position);
    // The answer button: goes on, starts the work after the model, takes every cut
    // back after a wrong answer, or judges the cuts (case counting).
    ChoiceModel::Press press();

    // Where to click, one after the other, to cut the whole word right, and to cut
    // it as many times but wrongly (empty when there is no such way).
    QList<int> rightCuts() const;
    QList<int> wrongCuts() const;

private:
    QString uncut() const;
    // The cuts' positions in the whole word, from the last to the first: a gap put
    // in never moves the places of the ones still to come.
    static QList<int> fromTheEnd(QList<int> positions);

    QString cutWord_;
    QString text_;
    AnswerButton button_ = AnswerButton::Hidden;
};
