#pragma once

#include "exercisescreen.h"
#include "mixedwordsmodel.h"

#include <array>
#include <QStringList>

// Rebuilding one to three words from one shuffled row of their syllables: each
// click on a syllable adds it to the word being built; a click on a word box
// sends every syllable back to the row.
class D4_Mots_melanges : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int kWords = 3;
    static constexpr int kSyllables = 12;

    D4_Mots_melanges(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const MixedWordsModel &model() const { return model_; }

    std::array<QLabel *, kWords> Illustration{};
    std::array<RichTextBox *, kWords> wordBoxes{};
    std::array<RichTextBox *, kSyllables> RichSyllBox{};

private:
    void placeWords(const QStringList &words);
    void placeSyllables(const QStringList &syllables);
    void takeSyllable(int syllable);
    void clickOk();
    void reset();
    void showCleared() override;
    void showJudged(bool right) override;

    MixedWordsModel model_;
    // The words as the lesson line writes them, and the syllables of the shuffled
    // row, marks and all.
    QStringList words_;
    QStringList row_;
    int syllables_ = 0;
    double points_ = 28;
};
