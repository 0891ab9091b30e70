#pragma once

#include "exercisescreen.h"
#include "pickmodel.h"

#include <QList>
#include <QStringList>

// The wrong syllable: a picture and its word written as a row of syllables in
// which one is wrong; a click on it puts the right one in its place, a click on a
// right syllable is an error.
class R8_syllabe_fausse : public ExerciseScreen {
    Q_OBJECT

public:
    R8_syllabe_fausse(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const PickModel &model() const { return model_; }

    QList<RichTextBox *> boxes;
    QLabel *Illustration = nullptr;

private:
    void pick(int box);
    void clickOk();
    // Lays the row out again from the first box, each box after the one before.
    void layOutFromFirst();

    QString right_; // the right syllable, its red letters marked
    double points_ = 36;
    PickModel model_;
};
