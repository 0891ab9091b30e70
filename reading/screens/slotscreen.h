#pragma once

#include "exercisescreen.h"
#include "orderingmodel.h"

#include <QList>
#include <QPoint>

// A screen whose answer is syllable boxes moved one by one from their home places
// into a row of answer slots: a click on a box at home places it in the next slot,
// a click on a placed box sends every box home, and a full row is judged while
// the boxes still at home wait, disabled.
class SlotScreen : public ExerciseScreen {
    Q_OBJECT

public:
    QList<ScreenClick> rightAnswer() const override;
    QList<ScreenClick> wrongAnswer() const override;
    const OrderingModel &model() const { return model_; }

protected:
    // What a click on a box does once the word is judged right.
    enum class AfterRight { SendHome, Close };

    SlotScreen(TilvanoContext &context, const QString &name, QWidget *parent, QSize inner,
               AfterRight afterRight);
    // The syllable boxes, each standing at its home place, and the answer they build.
    void setPieces(const QList<RichTextBox *> &boxes, const OrderingModel &model);
    // Where a box goes, now the model has given it its slot (twips).
    virtual QPoint slotPlace(int piece) = 0;
    // Shows the word once it is judged right.
    virtual void showRight() {}

private:
    void clickPiece(int piece);
    void clickOk();
    void showCleared() override;
    void showJudged(bool right) override;
    void sendAllHome();
    void showButton();

    QList<RichTextBox *> boxes_;
    QList<QPoint> homes_;
    OrderingModel model_;
    AfterRight afterRight_;
};
