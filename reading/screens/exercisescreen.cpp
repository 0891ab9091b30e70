/*
 * Gives the exercise windows their common frame and behaviour: the instruction, the quit cross, a
 * hidden answer button, and helpers for pictures, word boxes and verdicts. A press judged by a
 * model comes to showPress(), which calls the derived screen's showCleared() or showJudged() and
 * then sets the next button through offer(). The result goes out through the shared context, where
 * verdict() records a failure. finish() closes the window and lets the program go on, while quit()
 * ends the program itself.
 */
#include "exercisescreen.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "dialogs.h"
#include "flow.h"
#include "homeframes.h"
#include "inputhold.h"
#include "picturebox.h"
#include "pictures.h"
#include "programexit.h"
#include "richtextbox.h"
#include "screenplace.h"
#include "services.h"
#include "soundchannel.h"
#include "speech.h"
#include "tilvanocontext.h"
#include "twipsstage.h"
#include "worddisplay.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>

namespace {
// Centring 10875 in 13755 leaves 1440 twips on either side.
constexpr QRect kConsigne{(13755 - 10875) / 2, 240, 10875, 435};
constexpr QSize kCross{555, 375};
} // namespace

ExerciseScreen::ExerciseScreen(TilvanoContext &context, const QString &name, QWidget *parent,
                               QSize inner)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), context_(context),
      line_(context.currentExerciseLine), flow_(new Flow(this)) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("Tilvano"));
    setModal(true);
    const TwipsStage &stage = TwipsStage::program();
    stage.resize(this, inner);
    // The size is frozen only once the stage has set it; centring comes after, as it depends on
    // the final size.
    setFixedSize(size());
    ScreenPlace::centreOnScreen(this);
    setAutoFillBackground(true);
    DesignControls::setBackground(this, Qt::white);

    const InstructionLine instruction(context.currentInstructionLine);
    TextLook consigne;
    consigne.points = 18;
    Etiq_Consigne = DesignControls::label(this, QStringLiteral("Etiq_Consigne"), kConsigne,
                                          instruction.text, consigne);
    // A long instruction is written smaller, or on two lines, but always whole.
    DesignControls::fitCaption(Etiq_Consigne, consigne, 12);
    instructionSound_ = instruction.soundCode;
    Etiq_Consigne->setProperty("Tag", instructionSound_);
    connect(Etiq_Consigne, &ClickLabel::clicked, this, &ExerciseScreen::sayInstruction);
    // The sounds the screen will play are decoded now, so that a click never waits.
    for (const QString &sound : {instruction.soundCode, QStringLiteral("b_reussi"),
                                 QStringLiteral("b_echec"), QStringLiteral("0F")}) {
        // An instruction without a sound code is spoken by sayInstruction() instead, so there is
        // no file to prepare.
        if (!sound.isEmpty()) {
            Services::sound().prepare(context_.folders.ressourceSound(sound));
        }
    }

    Btn_Quitter = HomeFrames::cross(this, QStringLiteral("Btn_Quitter"),
                                    {kInnerSize.width() - kCross.width() - 200, kConsigne.top(),
                                     kCross.width(), kCross.height()},
                                    QStringLiteral("Quitter le programme"));
    connect(Btn_Quitter, &ClickLabel::clicked, this, &ExerciseScreen::quit);
    auto *hold = new InputHold(this, *flow_, this);
    // The cross is exempt from the hold, so that quitting stays possible while other clicks are
    // held back.
    hold->letThrough(Btn_Quitter);

    Btn_Ok =
        DesignControls::picture(this, QStringLiteral("Btn_Ok"),
                                {centredLeft(kOkSize), 6000, kOkSize, kOkSize}, Bitmap::ThumbsUp);
    Btn_Ok->setProperty("Tag", QString());
    // The button stays out of sight until showOk() is called with something to offer.
    Btn_Ok->hide();

    auto *sink = new QLineEdit(this);
    sink->setObjectName(QStringLiteral("command1"));
    sink->setFrame(false);
    // The field lies outside the window: it can hold the keyboard focus without being seen, which
    // keeps the focus off the visible controls.
    sink->setGeometry(-100, -100, 10, 10);
    command1 = sink;
}

void ExerciseScreen::setFocusSinkName(const QString &name) {
    // Object names are case-sensitive, so "Command1" and the default "command1" are two different
    // names.
    command1->setObjectName(name);
}

void ExerciseScreen::showOk(AnswerButton offer, int bitmap, const QString &tag) {
    // The state is stored before the early return, so a hidden button is recorded as well. Hiding
    // leaves the old picture and tag in place until the next offer.
    answerButton_ = offer;
    if (offer == AnswerButton::Hidden) {
        Btn_Ok->hide();
        return;
    }
    Btn_Ok->setBitmap(bitmap);
    Btn_Ok->setProperty("Tag", tag);
    Btn_Ok->show();
}

void ExerciseScreen::offer(AnswerButton offer) {
    switch (offer) {
    case AnswerButton::Hidden:
        showOk(AnswerButton::Hidden);
        break;
    case AnswerButton::Judge:
        showOk(AnswerButton::Judge, Bitmap::ThumbsUp, judgeTag_);
        break;
    case AnswerButton::TryAgain:
        showOk(AnswerButton::TryAgain, Bitmap::RedCross, tryAgainTag_);
        break;
    case AnswerButton::GoOn:
        showOk(AnswerButton::GoOn, Bitmap::GreenTick, QStringLiteral("suite"));
        break;
    case AnswerButton::Model:
        showOk(AnswerButton::Model, Bitmap::Arrow, QStringLiteral("modele"));
        break;
    }
}

void ExerciseScreen::setButtonTags(const QString &judge, const QString &tryAgain) {
    // The new tags take effect at the next offer(); a button already on show keeps its own.
    judgeTag_ = judge;
    tryAgainTag_ = tryAgain;
}

void ExerciseScreen::showPress(ChoiceModel::Press press, AnswerButton now) {
    switch (press) {
    case ChoiceModel::Press::Nothing:
        return;
    case ChoiceModel::Press::Finished:
        // No button is offered here, since the window is closing.
        finish();
        return;
    case ChoiceModel::Press::Cleared:
        showCleared();
        offer(now);
        return;
    case ChoiceModel::Press::Wrong:
    case ChoiceModel::Press::Right:
        // The answer is drawn and the button changed before verdict() starts the sound, so the
        // child sees the result as it is heard.
        showJudged(press == ChoiceModel::Press::Right);
        offer(now);
        verdict(press == ChoiceModel::Press::Right);
        return;
    }
}

void ExerciseScreen::placeOk(int top) {
    TwipsStage::program().place(Btn_Ok, {centredLeft(kOkSize), top, kOkSize, kOkSize});
}

QLabel *ExerciseScreen::illustration(const QString &name, const QRect &frame, const QString &stem) {
    auto *picture = new ClickLabel(this);
    picture->setObjectName(name);
    picture->setProperty("Tag", stem);
    // The frame is kept in twips beside the picture, as it was asked for.
    picture->setProperty("cadre", frame);
    PlaceImage(picture, frame, context_.folders.wordPicture(stem));
    Services::sound().prepare(context_.folders.wordSound(stem));
    connect(picture, &ClickLabel::clicked, this,
            [this, stem] { Services::sound().JoueSon(context_.folders.wordSound(stem)); });
    return picture;
}

RichTextBox *ExerciseScreen::wordBox(const QString &name, const QRect &twips) {
    // The dialog owns the box and deletes it. A child made before its window is shown appears
    // along with it, which is why callers hide their spare boxes themselves.
    auto *box = new RichTextBox(this);
    box->setObjectName(name);
    TwipsStage::program().place(box, twips);
    return box;
}

void ExerciseScreen::verdict(bool right) {
    if (right) {
        playRessource(QStringLiteral("b_reussi"));
    } else {
        playRessource(QStringLiteral("b_echec"));
        // Nothing in this class sets the flag back to true, so one wrong try marks the exercise
        // even if the next is right.
        context_.exerciseSuccess = false;
    }
}

void ExerciseScreen::playRessource(const QString &name) {
    Services::sound().JoueSon(context_.folders.ressourceSound(name));
}

void ExerciseScreen::finish() {
    // The flag must be up before accept(), so that a close event arriving on the way is let
    // through by closeEvent().
    finishing_ = true;
    accept();
}

void ExerciseScreen::focusSink() {
    command1->setFocus();
}

void ExerciseScreen::reject() {
    // A screen cannot be skipped: Escape and the window's close do nothing.
}

void ExerciseScreen::closeEvent(QCloseEvent *event) {
    // A close event starts out accepted, so leaving it alone lets the window close.
    if (!finishing_) {
        event->ignore();
    }
}

void ExerciseScreen::sayInstruction() {
    if (!instructionSound_.isEmpty()) {
        playRessource(instructionSound_);
    } else {
        Services::speech().speak(Etiq_Consigne->text());
        flow_->waitForSound(Services::sound());
    }
}

void ExerciseScreen::quit() {
    // With Quit::AtOnce the question is skipped and the program ends straight away. Otherwise the
    // sound goes first, because askYesNo() returns only with the answer, and a no leaves the
    // exercise as it was.
    if (quit_ == Quit::AfterQuestion) {
        playRessource(QStringLiteral("0F"));
        if (!Services::dialogs().askYesNo(QStringLiteral("Tilvano"),
                                          QStringLiteral("On quitte le programme ?"))) {
            return;
        }
    }
    ProgramExit::endNow();
}
