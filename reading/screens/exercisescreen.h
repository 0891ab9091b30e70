#pragma once

#include "lessonline.h"

#include <functional>
#include <QDialog>
#include <QList>
#include <QRect>

class ClickLabel;
class PictureBox;
class QLabel;
class RichTextBox;
class QWidget;
struct TilvanoContext;

// What every exercise screen shares: the modal white window, the instruction
// label that says itself again, the quit cross, the answer button with its
// states, the word pictures that play their word, the focus sink and the
// feedback of a verdict. A screen states only its own layout, words and checking.
class ExerciseScreen : public QDialog {
    Q_OBJECT

public:
    static constexpr QSize kInnerSize{13755, 9420};
    static constexpr int kOkSize = 1335;

    ExerciseScreen(TilvanoContext &context, const QString &name, QWidget *parent);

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

    QString okTag() const;
    void setOk(int bitmap, const QString &tag);
    // Places the answer button centred on the inner width at this top.
    void placeOk(int top);
    // The picture of a word, fitted into its square frame; a click plays the word.
    QLabel *illustration(const QString &name, const QRect &frame, const QString &stem);
    // A white word box without border; clicks on it reach the screen.
    RichTextBox *wordBox(const QString &name, const QRect &twips);
    // Left that centres a width on the inner width.
    static int centredLeft(int width) { return (kInnerSize.width() - width) / 2; }
    // A text's width in twips in the design font (for sizing word boxes).
    static int measure(const QString &text, const QString &family, double points);

    // Word boxes that the child highlights to choose them.
    static void toggleHighlight(RichTextBox *box);
    static int countHighlighted(const QList<RichTextBox *> &boxes);
    static void clearHighlights(const QList<RichTextBox *> &boxes);
    // The answer button where the child highlights the right words: it goes on,
    // clears a wrong choice, or judges the choice (wrong when a highlighted box's
    // word is not right) and calls afterRight on a right one.
    void judgeChoice(const QList<RichTextBox *> &boxes,
                     const std::function<bool(const RichTextBox *)> &isRight,
                     const std::function<void()> &afterRight);

    void wrong(const QString &tryAgainTag);
    void right();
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
    Quit quit_ = Quit::AfterQuestion;
    bool finishing_ = false;
};
