#pragma once

#include "exercisescreen.h"
#include "gridmodel.h"

#include <QList>
#include <QStringList>

class ClickLabel;

// The word in the grid: a square grid of letters hides the picture's word once,
// left to right in one row; the child marks its letters.
class R5_Mot_dans_grille : public ExerciseScreen {
    Q_OBJECT

public:
    R5_Mot_dans_grille(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const GridModel &model() const { return model_; }

    // Builds the grid of `TailleGrille` x `TailleGrille` cells, row by row from the
    // top left cell.
    void PlaceCases(int TailleGrille);

    QList<ClickLabel *> Lettre;
    QLabel *Illustration = nullptr;
    RichTextBox *writtenModel = nullptr;

private:
    void clickCell(int cell);
    void clickOk();
    void paintCells();
    void showCleared() override;
    void showJudged(bool right) override;

    GridModel model_;
};
