/*
 * Turns clicks on syllable boxes into moves. The model decides what a click means; the screen then
 * moves the box and refreshes the button from the model's state. A box is known by its index,
 * which boxes_, homes_ and the model share. A subclass calls setPieces once its boxes stand at
 * their homes, because those places are recorded there and sendAllHome returns the boxes to them.
 */
#include "slotscreen.h"

#include "clicklabel.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "twipsstage.h"

SlotScreen::SlotScreen(TilvanoContext &context, const QString &name, QWidget *parent, QSize inner,
                       AfterRight afterRight)
    : ExerciseScreen(context, name, parent, inner), afterRight_(afterRight) {
    connect(Btn_Ok, &ClickLabel::clicked, this, &SlotScreen::clickOk);
}

void SlotScreen::setPieces(const QList<RichTextBox *> &boxes, const OrderingModel &model) {
    boxes_ = boxes;
    model_ = model;
    homes_.clear();
    for (int piece = 0; piece < boxes_.size(); ++piece) {
        homes_.append(TwipsStage::twipsOf(boxes_.at(piece)).topLeft());
        connect(boxes_.at(piece), &RichTextBox::clicked, this,
                [this, piece] { clickPiece(piece); });
    }
}

void SlotScreen::clickPiece(int piece) {
    // A Close screen ends on a box click once the button says GoOn, before the model sees the
    // click.
    if (afterRight_ == AfterRight::Close && model_.button() == AnswerButton::GoOn) {
        finish();
        return;
    }
    if (model_.click(piece) == OrderingModel::Move::AllHome) {
        sendAllHome();
    } else {
        RichTextBox *box = boxes_.at(piece);
        const QPoint slot = slotPlace(piece);
        // The box leaves its home before it appears in its slot, never drawn in both.
        box->hide();
        TwipsStage::program().move(box, slot);
        box->show();
    }
    focusSink();
    showButton();
}

void SlotScreen::showButton() {
    const bool full = model_.button() == AnswerButton::Judge;
    for (int piece = 0; piece < boxes_.size(); ++piece) {
        // With three slots filled out of five boxes, the two at home are disabled; the placed ones
        // still take the click that empties the row.
        boxes_.at(piece)->setEnabled(!full || model_.isPlaced(piece));
    }
    offer(model_.button());
}

void SlotScreen::sendAllHome() {
    for (int piece = 0; piece < boxes_.size(); ++piece) {
        TwipsStage::program().move(boxes_.at(piece), homes_.at(piece));
        boxes_.at(piece)->setEnabled(true);
    }
}

void SlotScreen::clickOk() {
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

void SlotScreen::showCleared() {
    sendAllHome();
    showButton();
}

void SlotScreen::showJudged(bool right) {
    if (right) {
        showRight();
    }
}

QList<ScreenClick> SlotScreen::rightAnswer() const {
    return controlsAt(boxes_, model_.rightOrder());
}

QList<ScreenClick> SlotScreen::wrongAnswer() const {
    return controlsAt(boxes_, model_.wrongOrder());
}
