#pragma once

#include "cuttingmodel.h"
#include "exercisescreen.h"

#include <QStringList>

// Cutting a written word into its syllables: a click between two letters puts a
// gap there, a click beside a gap takes it away; with the option "m" the cut
// word is shown first as a model.
class D2_decouper_le_mot : public ExerciseScreen {
    Q_OBJECT

public:
    D2_decouper_le_mot(TilvanoContext &context, QWidget *parent);
    static QString refusal(const LessonLine &line);
    static QStringList pictureStems(const LessonLine &line);

    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const CuttingModel &model() const { return model_; }

    QLabel *Illustration;
    RichTextBox *box;

private:
    void cut(int position);
    void clickOk();
    void showCleared() override;
    void showJudged(bool right) override;
    // The word with its red letters in "Arial", cut or whole.
    void showWord(bool cut);
    QList<ScreenClick> clicksAt(const QList<int> &positions) const;

    QString shown_; // the cut word with its braces
    CuttingModel model_;
};
