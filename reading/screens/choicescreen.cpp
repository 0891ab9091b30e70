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
    switch (model_.press()) {
    case ChoiceModel::Press::Nothing:
        return;
    case ChoiceModel::Press::Finished:
        finish();
        return;
    case ChoiceModel::Press::Cleared:
        refresh();
        return;
    case ChoiceModel::Press::Wrong:
        refresh();
        verdict(false);
        return;
    case ChoiceModel::Press::Right:
        refresh();
        verdict(true);
        afterRight();
        return;
    }
}

void ChoiceScreen::refresh() {
    for (int i = 0; i < boxes_.size(); ++i) {
        boxes_.at(i)->setBackground(model_.isChosen(i) ? DesignControls::kHighlight
                                                       : QColor(Qt::white));
    }
    switch (model_.button()) {
    case AnswerButton::Hidden:
        showOk(AnswerButton::Hidden);
        break;
    case AnswerButton::Judge:
        showOk(AnswerButton::Judge, Bitmap::ThumbsUp);
        break;
    case AnswerButton::TryAgain:
        showOk(AnswerButton::TryAgain, Bitmap::RedCross, QStringLiteral("corrige"));
        break;
    case AnswerButton::GoOn:
        showOk(AnswerButton::GoOn, Bitmap::GreenTick, QStringLiteral("suite"));
        break;
    }
}

QList<QWidget *> ChoiceScreen::rightAnswer() const {
    return controlsAt(boxes_, model_.rightChoice());
}

QList<QWidget *> ChoiceScreen::wrongAnswer() const {
    return controlsAt(boxes_, model_.wrongChoice());
}
