#pragma once

#include "choicemodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The answer of the syllable-ordering screen: pieces moved one by one into the
// answer slots, the word they build, and what the answer button offers. A piece's
// letters count in the built word only when it is one of the word's marked
// syllables; a distractor fills a slot and adds nothing.
class OrderingModel {
public:
    // What a click on a piece did.
    enum class Move { Placed, AllHome };

    OrderingModel() = default;
    // The letters each piece adds (empty for a distractor), the word to build and
    // the number of slots.
    OrderingModel(QStringList letters, QString target, int slotCount);

    int pieces() const { return static_cast<int>(letters_.size()); }
    // A piece of the word, not a distractor.
    bool isOfTheWord(int piece) const { return !letters_.at(piece).isEmpty(); }
    bool isPlaced(int piece) const { return placed_.contains(piece); }
    // The slot of a placed piece, in placing order.
    int slotOf(int piece) const { return static_cast<int>(placed_.indexOf(piece)); }
    bool isFull() const { return placed_.size() >= slots_; }
    const QString &built() const { return built_; }
    AnswerButton button() const { return button_; }

    // A piece at home goes to the next slot; a placed piece sends every piece home.
    Move click(int piece);
    // The answer button: goes on, sends every piece home after a wrong answer, or
    // judges a full row (the built word against the target, case counting).
    ChoiceModel::Press press();

    // The pieces to click, in order, for a right answer and for a wrong one (empty
    // when there is none).
    QList<int> rightOrder() const;
    QList<int> wrongOrder() const;

private:
    void allHome();
    QString buildOf(const QList<int> &order) const;
    // Completes the order with pieces at home into a full row judged right, or wrong.
    bool search(QList<int> &order, bool right) const;

    QStringList letters_;
    QString target_;
    int slots_ = 0;
    QList<int> placed_;
    QString built_;
    AnswerButton button_ = AnswerButton::Hidden;
};
