#pragma once

#include "exercisescreen.h"
#include "pickmodel.h"
#include "worddisplay.h"

#include <array>
#include <QStringList>

// Finding the caption: a picture and up to four words in a column; the child
// clicks the word that names the picture and is judged at once.
class R2_trouver_la_legende : public ExerciseScreen {
    Q_OBJECT

public:
    static constexpr int kWords = 4;

    R2_trouver_la_legende(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const PickModel &model() const { return model_; }

    std::array<RichTextBox *, kWords> boxes{};
    QLabel *Illustration = nullptr;

private:
    void pick(int box);
    void clickOk();
    void showCleared() override;
    void writeWords(LessonLine::Display display);

    QStringList words_;
    PickModel model_;
};
