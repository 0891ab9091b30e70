/*
 * Lets the child cut a word by putting blanks in its text, then compares that text with the cut
 * word. The button offers a verdict only while the number of blanks matches. rightCuts and
 * wrongCuts give click positions counted in the uncut word.
 */
#include "cuttingmodel.h"

#include <algorithm>

CuttingModel::CuttingModel(QString cutWord, Start start) : cutWord_(std::move(cutWord)) {
    if (start == Start::Model) {
        text_ = cutWord_;
        button_ = AnswerButton::Model;
    } else {
        text_ = uncut();
    }
}

QString CuttingModel::uncut() const {
    return QString(cutWord_).remove(u' ');
}

void CuttingModel::click(int position) {
    if (!isOpen()) {
        return;
    }
    if (position > 0 && position < text_.size()) {
        // In "ba teau", a click at 2 or at 3 takes the gap away, while one at 5 puts a new gap in.
        if (text_.at(position) == u' ') {
            text_.remove(position, 1);
        } else if (text_.at(position - 1) == u' ') {
            text_.remove(position - 1, 1);
        } else {
            text_.insert(position, u' ');
        }
    }
    text_.replace(QStringLiteral("  "), QStringLiteral(" "));
    button_ = text_.count(u' ') == cuts() ? AnswerButton::Judge : AnswerButton::Hidden;
}

ChoiceModel::Press CuttingModel::press() {
    return pressAnswerButton(
        button_, [this] { text_ = uncut(); }, [this] { return text_ == cutWord_; });
}

QList<int> CuttingModel::fromTheEnd(QList<int> positions) {
    std::sort(positions.begin(), positions.end(), std::greater<>());
    return positions;
}

QList<int> CuttingModel::rightCuts() const {
    QList<int> positions;
    for (int i = 0; i < cutWord_.size(); ++i) {
        if (cutWord_.at(i) == u' ') {
            // Subtracting the blanks already met gives the place in the uncut word: "ba teau x"
            // has blanks at 2 and 7, so cuts at 2 and 6, returned as 6, 2.
            positions.append(i - static_cast<int>(positions.size()));
        }
    }
    return fromTheEnd(positions);
}

QList<int> CuttingModel::wrongCuts() const {
    QList<int> positions = rightCuts();
    const int length = static_cast<int>(uncut().size());
    for (int other = 1; other < length && !positions.isEmpty(); ++other) {
        if (!positions.contains(other)) {
            // The smallest cut is replaced, and the new one may be larger than the others, hence
            // the new sort: 2, 1 becomes 3, 2.
            positions.last() = other;
            return fromTheEnd(positions);
        }
    }
    return {};
}
