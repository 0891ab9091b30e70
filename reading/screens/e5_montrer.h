#pragma once

#include "choicescreen.h"
#include "worddisplay.h"

#include <array>
#include <QStringList>

// Showing words: a picture and a sentence, one word a box; the child highlights
// the words that the instruction asks for.
class E5_montrer : public ChoiceScreen {
    Q_OBJECT

public:
    static constexpr int kBoxes = 10;
    static constexpr WordSizes kDesignSizes{36, 24};

    E5_montrer(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);
    // The payload cut to fit the ten boxes.
    static QString shortened(const QString &payload);

    std::array<RichTextBox *, kBoxes> boxes{};
    QLabel *Illustration;

protected:
    void afterRight() override;

private:
    void writeWords(LessonLine::Display display);
    // The boxes' widths for the words at the size, and the row's with its spacing.
    QList<int> boxWidths(double points) const;
    int rowWidth(double points) const;

    QStringList words_;
    WordSizes sizes_ = kDesignSizes;
};
