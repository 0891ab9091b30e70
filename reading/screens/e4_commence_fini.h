#pragma once

#include "choicescreen.h"

#include <array>
#include <QStringList>

// Words that begin or end with a sound: three words under their pictures; the
// child highlights those that answer the instruction.
class E4_commence_fini : public ChoiceScreen {
    Q_OBJECT

public:
    static constexpr int kWords = 3;

    E4_commence_fini(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    std::array<RichTextBox *, kWords> boxes{};
    std::array<QLabel *, kWords> Illustration{};

protected:
    void afterRight() override;

private:
    void clickBox(int index);
    void writeWords(LessonLine::Display display);

    std::array<QString, kWords> words_;
};
