#pragma once

#include "slotscreen.h"
#include "worddisplay.h"

#include <array>
#include <QStringList>

// Putting a word's syllables back in order: a row of empty slots under the
// word's picture, and the syllables, mixed with distractors, in a shuffled row
// below; each click moves a syllable into the next slot.
class O1_remise_en_ordre : public SlotScreen {
    Q_OBJECT

public:
    static constexpr int kPieces = 9;

    O1_remise_en_ordre(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    std::array<RichTextBox *, kPieces> boxes{};
    std::array<QLabel *, kPieces> dest{};
    QLabel *Illustration;

private:
    QPoint slotPlace(int piece) override;
    void showRight() override;

    QStringList pieces_; // each piece without brackets, braces kept
    int lastTarget_ = 0; // the word's syllables less one
    WordSizes sizes_{28, 18, BracedLetters::Red};
};
