/*
 * Keeps the highlighted boxes and the answer button in step with a choice model. Clicks change the
 * model first, then refresh() redraws from it, so the boxes hold no state of their own. A derived
 * screen must call setChoices() before any choice is made.
 */
#include "choicescreen.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "richtextbox.h"

ChoiceScreen::ChoiceScreen(TilvanoContext &context, const QString &name, QWidget *parent)
    : ExerciseScreen(context, name, parent) {
    connect(Btn_Ok, &ClickLabel::clicked, this, &ChoiceScreen::answer);
}

// Boxes and verdicts are matched by position, so both lists need the same order and length.
// Nothing is repainted here.
void ChoiceScreen::setChoices(const QList<RichTextBox *> &boxes, const QList<bool> &right,
                              ChoiceModel::Rule rule) {
    boxes_ = boxes;
    model_ = ChoiceModel(right, rule);
}

void ChoiceScreen::choose(int index) {
    model_.toggle(index);
    refresh();
    focusSink();
}

void ChoiceScreen::answer() {
    // The press gets its own statement so that the button is read after it; as two arguments of
    // one call their order would be unspecified.
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

void ChoiceScreen::showCleared() {
    refresh();
}

void ChoiceScreen::showJudged(bool right) {
    refresh();
    if (right) {
        // This runs after the repaint, so what a derived screen shows here is not painted over.
        afterRight();
    }
}

void ChoiceScreen::refresh() {
    // Every box is repainted, so no old highlight stays, whatever the model changed.
    for (int i = 0; i < boxes_.size(); ++i) {
        boxes_.at(i)->setBackground(model_.isChosen(i) ? DesignControls::kHighlight
                                                       : QColor(Qt::white));
    }
    offer(model_.button());
}

QList<ScreenClick> ChoiceScreen::rightAnswer() const {
    return controlsAt(boxes_, model_.rightChoice());
}

QList<ScreenClick> ChoiceScreen::wrongAnswer() const {
    return controlsAt(boxes_, model_.wrongChoice());
}
