#pragma once

#include "exercisescreen.h"

// A screen where the child chooses word boxes and asks for a verdict: the
// choice lives in a model, the boxes show it highlighted, the answer button
// shows what the model offers.
class ChoiceScreen : public ExerciseScreen {
    Q_OBJECT

public:
    const ChoiceModel &model() const { return model_; }
    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;

protected:
    ChoiceScreen(TilvanoContext &context, const QString &name, QWidget *parent);

    // The boxes to choose among, whether each is right, and how a choice is judged.
    void setChoices(const QList<RichTextBox *> &boxes, const QList<bool> &right,
                    ChoiceModel::Rule rule);
    // A click on a box chooses it or gives it back.
    void choose(int index);
    // After a right verdict, the screen shows the answer its own way.
    virtual void afterRight() {}

private:
    void answer();
    void refresh();
    void showCleared() override;
    void showJudged(bool right) override;

    QList<RichTextBox *> boxes_;
    ChoiceModel model_;
};
