#pragma once

#include "slotscreen.h"

#include <array>
#include <QStringList>

// Building a new word from syllables of other words: up to three word pictures
// along the top with their syllables in boxes under them, the word to build as a
// picture at the bottom; each click moves a syllable down to the answer row.
class D1_Recycle_syllabes : public SlotScreen {
    Q_OBJECT

public:
    static constexpr int kSources = 3;
    static constexpr int kSourceSyllables = 4;
    static constexpr int kTargetSyllables = 3;
    static constexpr QSize kSize{13755, 9075};

    D1_Recycle_syllabes(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    // The syllable boxes of each source word ("RichTextBox0" to "RichTextBox2").
    std::array<std::array<RichTextBox *, kSourceSyllables>, kSources> boxes{};
    std::array<QLabel *, kTargetSyllables> dest{};
    // The target word's picture, then the source words' ones.
    std::array<QLabel *, kSources + 1> Illustration{};

private:
    QPoint slotPlace(int piece) override;
    void placeSources(const QStringList &words, QList<RichTextBox *> &pieces, QStringList &letters);

    QList<RichTextBox *> pieces_;
};
