#pragma once

#include "choicescreen.h"

#include <array>
#include <QStringList>

// Counting syllables: one word's picture and six boxes; the child highlights as
// many boxes as the word has syllables.
class E1_nb_syllabes : public ChoiceScreen {
    Q_OBJECT

public:
    static constexpr int kBoxes = 6;

    E1_nb_syllabes(TilvanoContext &context, QWidget *parent);
    // Why the line cannot be played here (empty when it can).
    static QString refusal(const LessonLine &line);
    // The names of the word pictures and sounds that the line needs.
    static QStringList pictureStems(const LessonLine &line);

    std::array<RichTextBox *, kBoxes> boxes{};
    QLabel *Illustration;

protected:
    void afterRight() override;

private:
    void showSyllables(int count);

    QStringList syllables_;
};
