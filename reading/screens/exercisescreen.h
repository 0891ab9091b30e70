#pragma once

#include "choicemodel.h"
#include "lessonline.h"

#include <optional>
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QRect>

class ClickLabel;
class Flow;
class PictureBox;
class QLabel;
class RichTextBox;
class QWidget;
struct TilvanoContext;

// A click of the child on a control: in a word box, just before the character at
// this position of its text; elsewhere at a point of the control (pixels); in its
// middle when neither is given.
struct ScreenClick {
    ScreenClick(QWidget *widget, int at = -1) : control(widget), position(at) {}
    static ScreenClick at(QWidget *widget, QPoint point) {
        ScreenClick click(widget);
        click.point = point;
        return click;
    }
    QWidget *control;
    int position;
    std::optional<QPoint> point;
};

// What every exercise screen shares: the modal white window, the instruction
// label that says itself again (the screen taking no click until it has been
// spoken), the quit cross, the answer button with its
// states, the word pictures that play their word, the focus sink and the
// feedback of a verdict. A screen states only its own layout, words and checking.
class ExerciseScreen : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kInnerSize{13755, 9420};
    static constexpr int kOkSize = 1335;
    // The space kept between a word box and the window's side.
    static constexpr int kEdge = 100;
    // The square frame of a word's picture, and the one centred under the instruction.
    static constexpr int kFrame = 3000;
    static constexpr QRect kCentredFrame{(kInnerSize.width() - kFrame) / 2, 960, kFrame, kFrame};

    ExerciseScreen(TilvanoContext &context, const QString &name, QWidget *parent,
                   QSize inner = kInnerSize);

    AnswerButton answerButton() const { return answerButton_; }
    // The controls that a child clicks, in order, to give the right answer, or a
    // wrong one, before the answer button.
    virtual QList<ScreenClick> rightAnswer() const = 0;
    virtual QList<ScreenClick> wrongAnswer() const = 0;

protected:
    // The controls of a row at the indexes, in their order.
    template <typename Controls>
    static QList<ScreenClick> controlsAt(const Controls &controls, const QList<int> &indexes) {
        QList<ScreenClick> widgets;
        for (const int index : indexes) {
            widgets.append(controls[index]);
        }
        return widgets;
    }

public:
    ClickLabel *Etiq_Consigne;
    ClickLabel *Btn_Quitter;
    PictureBox *Btn_Ok;
    QWidget *command1;

protected:
    enum class Quit { AfterQuestion, AtOnce };

    void setQuit(Quit quit) { quit_ = quit; }
    // The focus sink is named "Command1" in the syllable counting screen.
    void setFocusSinkName(const QString &name);
    const LessonLine &line() const { return line_; }
    TilvanoContext &context() { return context_; }

    // Shows the answer button with its picture and tag, or hides it.
    void showOk(AnswerButton offer, int bitmap = 0, const QString &tag = {});
    // Shows the answer button as the answer offers it: the thumb for a verdict, the
    // red cross to try again, the green tick to go on, the arrow after a model.
    void offer(AnswerButton offer);
    // The tags that name a verdict asked for and another try on this screen (none
    // and "corrige" unless set).
    void setButtonTags(const QString &judge, const QString &tryAgain);
    // Shows what a press on the answer button did, the button now offering this: the
    // screen closes, or shows its answer cleared or judged, and the verdict is heard.
    void showPress(ChoiceModel::Press press, AnswerButton now);
    virtual void showCleared() {}
    virtual void showJudged(bool right) { Q_UNUSED(right); }
    // Places the answer button centred on the inner width at this top.
    void placeOk(int top);
    // The picture of a word, fitted into its square frame; a click plays the word.
    QLabel *illustration(const QString &name, const QRect &frame, const QString &stem);
    // A white word box without border; clicks on it reach the screen.
    RichTextBox *wordBox(const QString &name, const QRect &twips);
    // Left that centres a width on the inner width.
    static int centredLeft(int width) { return (kInnerSize.width() - width) / 2; }

    // The feedback sound of a verdict; a wrong one marks the exercise failed.
    void verdict(bool right);
    // A sound of the resources by its name without ".mp3".
    void playRessource(const QString &name);
    // The child goes on: the screen closes.
    void finish();
    void focusSink();

    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void sayInstruction();
    void quit();

    TilvanoContext &context_;
    LessonLine line_;
    // The instruction's own sound ("0A" ...); spoken by the voice when there is none.
    QString instructionSound_;
    Quit quit_ = Quit::AfterQuestion;
    AnswerButton answerButton_ = AnswerButton::Hidden;
    QString judgeTag_;
    QString tryAgainTag_ = QStringLiteral("corrige");
    bool finishing_ = false;
    // The instruction being spoken: the child's clicks wait until it has been said.
    Flow *flow_;
};
