#pragma once

#include "exercisescreen.h"

#include <array>
#include <QStringList>

// Words that begin or end with a sound: three words under their pictures; the
// child highlights those that answer the instruction.
class E4_commence_fini : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int kWords = 3;

    E4_commence_fini(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);

    std::array<RichTextBox *, kWords> boxes{};
    std::array<QLabel *, kWords> Illustration{};

private:
    void clickBox(int index);
    void clickOk();
    QList<RichTextBox *> wordBoxes() const;
    void writeWords(bool plainly);

    std::array<QString, kWords> words_;
    int rightWords_ = 0;
};
