#pragma once

#include "exercisescreen.h"

// Hearing a sound: one word between two ears; the child clicks the ear that says
// whether the word holds the instruction's sound.
class E2_entends : public ExerciseScreen {
    Q_OBJECT

public:
    E2_entends(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;

    RichTextBox *RichTextBox1;
    QLabel *Illustration;
    PictureBox *Btn_Entend;
    PictureBox *btn_EntendPas;

private:
    void clickEar(bool saysHeard);
    PictureBox *ear(bool saysHeard) const { return saysHeard ? Btn_Entend : btn_EntendPas; }
    void showWord(LessonLine::Display display);

    QString word_;
    bool heard_ = false; // the word holds the sound
};
