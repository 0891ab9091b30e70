#pragma once

#include "blockmodel.h"
#include "exercisescreen.h"

#include <QStringList>

class WordBlock;

// Word occurrences: a block of 49 words drawn from the model word and distractors;
// the child clicks, with a pencil, every copy of the model. A wrong word stops the
// search and the same block is started again.
class R4_occurrences_mot : public ExerciseScreen {
    Q_OBJECT

public:
    R4_occurrences_mot(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const BlockModel &model() const { return model_; }

    WordBlock *Zone_texte = nullptr;
    QLabel *Illustration = nullptr;
    RichTextBox *writtenModel = nullptr;

private:
    // Lays the block out at the largest size up to the design's at which it fits.
    void layOutBlock();
    void pressBlock(QPoint twips);
    void clickOk();
    void showCleared() override;

    BlockModel model_;
};
