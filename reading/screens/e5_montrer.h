#pragma once

#include "choicescreen.h"

#include <array>
#include <QStringList>

// Showing words: a picture and a sentence, one word a box; the child highlights
// the words that the instruction asks for.
class E5_montrer : public ChoiceScreen {
    Q_OBJECT

public:
    static constexpr int kBoxes = 10;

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

    QStringList words_;
};
