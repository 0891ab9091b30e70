#pragma once

#include "exercisescreen.h"

// Hearing a sound: one word between two ears; the child clicks the ear that says
// whether the word holds the instruction's sound.
class E2_entends : public ExerciseScreen {
    Q_OBJECT

public:
    E2_entends(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);

    RichTextBox *RichTextBox1;
    QLabel *Illustration;
    PictureBox *Btn_Entend;
    PictureBox *btn_EntendPas;

private:
    void clickEar(PictureBox *clicked, PictureBox *other);
    void writeWord(bool plainly);

    QString word_;
};
