#pragma once

#include "choicemodel.h"

#include <QList>
#include <QString>
#include <QStringList>

class RandomSource;

// The answer of the word-in-grid screen: a square grid of letters filled from
// filler words, the word hidden once in one row, the cells the child has marked,
// and what the answer button offers.
class GridModel {
public:
    GridModel() = default;
    // The grid of the size, filled from the fillers (never the last one when there
    // are two or more), the target hidden left to right in one row.
    GridModel(int size, const QString &target, const QStringList &fillers, RandomSource &random);
    // The fillers that the grid is filled from.
    static QStringList usableFillers(const QStringList &fillers);

    int size() const { return size_; }
    int cells() const { return size_ * size_; }
    QChar letter(int cell) const { return letters_.at(cell); }
    // The cell holds a letter of the hidden word.
    bool isHidden(int cell) const { return hidden_.contains(cell); }
    bool isMarked(int cell) const { return marked_.contains(cell); }
    AnswerButton button() const { return button_; }

    // Marks a cell, or takes its mark away; the verdict is offered exactly while
    // as many cells are marked as the word has letters.
    void click(int cell);
    // The answer button: goes on, takes every mark away after a wrong answer (the
    // red cross staying until the next mark), or judges the marked cells.
    ChoiceModel::Press press();

    QList<int> hiddenCells() const { return hidden_; }
    // As many cells as the word has letters, one of them not the word's.
    QList<int> wrongCells() const;

private:
    int size_ = 0;
    QString letters_;
    QList<int> hidden_;
    QList<int> marked_;
    AnswerButton button_ = AnswerButton::Hidden;
};
