#pragma once

#include "choicemodel.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class RandomSource;

// The answer of the word-occurrences screen: a block of words drawn from the model
// word and its distractors, where each was printed, which the child has found, and
// what the answer button offers. The search ends when every copy of the model in
// the block has been found; a word that is not the model stops it.
class BlockModel {
public:
    static constexpr int kItems = 49;
    static constexpr int kLeftMargin = 50;

    enum class Colour { Black, Found, Wrong };
    // What a press on the block did.
    enum class Hit { Nothing, Found, AllFound, Wrong };

    BlockModel() = default;
    BlockModel(QString model, QStringList items);
    // A block of 49 words, each the model once in twelve draws or else a distractor,
    // drawn again until it holds the model at least three times.
    static QStringList generate(const QString &model, const QStringList &distractors,
                                RandomSource &random);

    const QStringList &items() const { return items_; }
    const QString &model() const { return model_; }
    // The copies of the model in the block, the number to find.
    int target() const { return static_cast<int>(modelItems().size()); }
    int found() const { return static_cast<int>(found_.size()); }
    Colour colour(int item) const;
    bool isOpen() const { return open_; }
    AnswerButton button() const { return button_; }

    // Prints the block in lines of the width (twips): each word at its width with a
    // blank after it, a word that would pass the edge starting the next line.
    void layOut(const QList<int> &widths, int blank, int lineHeight, int width);
    QRect place(int item) const { return places_.at(item); }
    // The bottom of the last line.
    int bottom() const;
    // The word printed at the point, -1 for none.
    int itemAt(QPoint twips) const;

    Hit press(QPoint twips);
    // The answer button: goes on, or starts the same block again after a wrong word.
    ChoiceModel::Press pressButton();

    QList<int> modelItems() const;
    int firstDistractor() const;

private:
    QString model_;
    QStringList items_;
    QList<QRect> places_;
    QList<int> found_;
    int wrong_ = -1;
    bool open_ = true;
    AnswerButton button_ = AnswerButton::Hidden;
};
