/*
 * Draws a block of words, lays it out in lines and judges the presses on it. Items are indexes
 * from 0 into items_, and places_ follows the same order, so layOut must run before a press can
 * find a word. A wrong word or the last copy closes the block until pressButton reopens it or goes
 * on.
 */
#include "blockmodel.h"

#include "randomsource.h"
#include "wordmarks.h"

BlockModel::BlockModel(QString model, QStringList items)
    : model_(std::move(model)), items_(std::move(items)) {}

QStringList BlockModel::generate(const QString &model, const QStringList &distractors,
                                 RandomSource &random) {
    random.seedFromClock();
    QStringList items;
    // A block with only two copies is thrown away whole and drawn again, not topped up. The
    // distractors must not be empty, as pick indexes them.
    while (items.count(model) < 3) {
        items.clear();
        for (int j = 0; j < kItems; ++j) {
            if (random.uniform(0, 11) == 0) {
                items.append(model);
            } else {
                const int pick = random.uniform(0, static_cast<int>(distractors.size()) - 1);
                items.append(WordMarks::letters(distractors.at(pick)));
            }
        }
    }
    return items;
}

BlockModel::Colour BlockModel::colour(int item) const {
    if (item == wrong_) {
        return Colour::Wrong;
    }
    return found_.contains(item) ? Colour::Found : Colour::Black;
}

void BlockModel::layOut(const QList<int> &widths, int blank, int lineHeight, int width) {
    places_.clear();
    int x = kLeftMargin;
    int y = 0;
    for (const int w : widths) {
        // The first word of a line never wraps, so a word wider than the line does not leave an
        // empty one. With width 900 and blank 100, two words of 400 start at 50 and 550; 550 + 400
        // passes 900, so the second moves to 50 on the next line.
        if (x > kLeftMargin && x + w > width) {
            x = kLeftMargin;
            y += lineHeight;
        }
        places_.append(QRect(x, y, w, lineHeight));
        x += w + blank;
    }
}

int BlockModel::bottom() const {
    // QRect::bottom() is top + height - 1, hence the 1 added.
    return places_.isEmpty() ? 0 : places_.last().bottom() + 1;
}

int BlockModel::itemAt(QPoint twips) const {
    for (int item = 0; item < places_.size(); ++item) {
        if (places_.at(item).contains(twips)) {
            return item;
        }
    }
    return -1;
}

BlockModel::Hit BlockModel::press(QPoint twips) {
    // A closed block takes no press, and neither do the blanks between words.
    const int item = open_ ? itemAt(twips) : -1;
    if (item < 0) {
        return Hit::Nothing;
    }
    if (items_.at(item) != model_) {
        wrong_ = item;
        open_ = false;
        button_ = AnswerButton::TryAgain;
        return Hit::Wrong;
    }
    // A word found twice is still one word.
    if (!found_.contains(item)) {
        found_.append(item);
    }
    if (found() < target()) {
        return Hit::Found;
    }
    open_ = false;
    button_ = AnswerButton::GoOn;
    return Hit::AllFound;
}

ChoiceModel::Press BlockModel::pressButton() {
    // button_ is never Judge here, since press gives the verdict itself; the last function only
    // completes the call. Words and places are kept for the new try.
    return pressAnswerButton(
        button_,
        [this] {
            found_.clear();
            wrong_ = -1;
            open_ = true;
        },
        [] { return false; });
}

QList<int> BlockModel::modelItems() const {
    QList<int> copies;
    for (int item = 0; item < items_.size(); ++item) {
        if (items_.at(item) == model_) {
            copies.append(item);
        }
    }
    return copies;
}

int BlockModel::firstDistractor() const {
    for (int item = 0; item < items_.size(); ++item) {
        if (items_.at(item) != model_) {
            return item;
        }
    }
    return -1;
}
