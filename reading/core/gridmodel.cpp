/*
 * Lays out a square of letters with one hidden word and judges the cells marked in it. The
 * constructor fills letters_ from the fillers, then overwrites part of one row and keeps those
 * cells in hidden_. After that click() sets button_ by comparing counts alone, and press() looks
 * at which cells are marked.
 */
#include "gridmodel.h"

#include "randomsource.h"
#include "wordmarks.h"

GridModel::GridModel(int size, const QString &target, const QStringList &fillers,
                     RandomSource &random)
    : size_(size) {
    const QStringList usable = usableFillers(fillers);
    random.seedFromClock();
    while (letters_.size() < cells()) {
        const QString &filler = usable.at(random.uniform(0, static_cast<int>(usable.size()) - 1));
        // The last filler is cut to end exactly at cells(): with 22 of 25 letters filled, it gives
        // at most three.
        letters_ += filler.left(cells() - letters_.size());
    }
    random.seedFromClock();
    const int length = static_cast<int>(target.size());
    const int row = random.uniform(0, size_ - 1);
    // The target must fit in a row: with size 8 and 5 letters, column is 0 to 3, and 3 + 4 is the
    // last column.
    const int column = random.uniform(0, size_ - length);
    for (int k = 0; k < length; ++k) {
        const int cell = row * size_ + column + k;
        letters_[cell] = target.at(k);
        hidden_.append(cell);
    }
}

QStringList GridModel::usableFillers(const QStringList &fillers) {
    QStringList usable = fillers.size() >= 2 ? fillers.mid(0, fillers.size() - 1) : fillers;
    for (QString &filler : usable) {
        filler = WordMarks::letters(filler);
    }
    usable.removeAll(QString());
    return usable;
}

void GridModel::click(int cell) {
    if (!marked_.removeOne(cell)) {
        marked_.append(cell);
    }
    button_ = marked_.size() == hidden_.size() ? AnswerButton::Judge : AnswerButton::Hidden;
}

ChoiceModel::Press GridModel::press() {
    const ChoiceModel::Press press = pressAnswerButton(
        button_, [this] { marked_.clear(); },
        [this] {
            // The counts are equal when Judge is offered and marked_ holds no cell twice, so
            // finding no foreign cell proves the answer.
            for (const int cell : std::as_const(marked_)) {
                if (!isHidden(cell)) {
                    return false;
                }
            }
            return true;
        });
    if (press == ChoiceModel::Press::Cleared) {
        button_ = AnswerButton::TryAgain;
    }
    return press;
}

QList<int> GridModel::wrongCells() const {
    for (int cell = 0; cell < cells(); ++cell) {
        if (!isHidden(cell)) {
            QList<int> wrong = hidden_.mid(1);
            wrong.append(cell);
            return wrong;
        }
    }
    return {};
}
