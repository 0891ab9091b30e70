#pragma once

#include "lessonlist.h"
#include "lessonsequence.h"

#include <QDialog>

class ClickLabel;
class ExerciseRunner;
class PictureBox;
class QListWidget;
struct TilvanoContext;

// The lesson screen: the lessons with the learner's last notes; a lesson passed
// with 9 or more is refused; the start picture runs the chosen lesson.
class Appel_granules : public QDialog {
    Q_OBJECT

public:
    Appel_granules(TilvanoContext &context, ExerciseRunner &runner, QWidget *parent = nullptr);

    // Set when a lesson ran to its end (the dialog is then accepted).
    const LessonSequence::Result &lessonResult() const { return result_; }

    QListWidget *liste_Exos;
    PictureBox *Btn_Travailler;
    ClickLabel *etiq_reussi;
    // The selected lesson's whole title, which the list may have to cut.
    ClickLabel *Etiq_Titre;
    ClickLabel *Btn_Quitter;

private:
    void RemplitLecons();
    void select(int row);
    void LanceLecon();

    TilvanoContext &context_;
    ExerciseRunner &runner_;
    QList<LessonList::Entry> entries_;
    LessonSequence::Result result_;
    // The lesson selected can be started: listed, and not passed yet.
    bool startable_ = false;
};
