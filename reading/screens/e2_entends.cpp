/*
 * Asks whether a word holds a sound, the answer being yes when the payload opens with a bracket.
 * The constructor works out heard_ and word_, writes the word as the display option asks and sets
 * an ear on either side. clickEar() compares the ear with heard_: a wrong click leaves both ears
 * open to another try, while a right one reveals the red letters and turns the controls into ways
 * out of the screen.
 */
#include "e2_entends.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "richtextbox.h"
#include "tilvanocontext.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QLabel>

namespace {
constexpr QSize kWordBox{6315, 1275};
constexpr WordSizes kSizes{48, 48};
} // namespace

QString E2_entends::refusal(const LessonLine &line) {
    // The test is on the stripped text, so a payload made up only of what RetireBalises removes
    // counts as no word.
    if (RetireBalises(line.payload).isEmpty()) {
        return QStringLiteral("Il manque le mot à écouter.");
    }
    return {};
}

QStringList E2_entends::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(line.payload)};
}

E2_entends::E2_entends(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("E2_entends"), parent) {
    setQuit(Quit::AtOnce);
    Btn_Ok->setBitmap(Bitmap::Arrow);
    placeOk(6000);
    const QString &payload = line().payload;
    Illustration =
        illustration(QStringLiteral("Illustration"), kCentredFrame, WordMarks::stem(payload));
    // Only the first character decides: "[chat]" gives true, "chat" gives false.
    heard_ = payload.startsWith(u'[');
    word_ = WordMarks::shown(payload);

    RichTextBox1 = wordBox(QStringLiteral("RichTextBox"), {centredLeft(kWordBox.width()), 4320,
                                                           kWordBox.width(), kWordBox.height()});
    // A long word takes the screen's width.
    RichTextBox1->setRoom({kEdge, 4320, kInnerSize.width() - 2 * kEdge, kWordBox.height()});
    showWord(line().display);

    Btn_Entend = DesignControls::picture(
        this, QStringLiteral("Btn_Entend"),
        {kInnerSize.width() * 3 / 4 - kOkSize / 2, 1680, kOkSize, kOkSize}, Bitmap::Ear);
    btn_EntendPas = DesignControls::picture(
        this, QStringLiteral("btn_EntendPas"),
        {kInnerSize.width() / 4 - kOkSize / 2, 1680, kOkSize, kOkSize}, Bitmap::NoEar);
    Btn_Entend->setProperty("Tag", heard_);
    btn_EntendPas->setProperty("Tag", !heard_);
    connect(Btn_Entend, &ClickLabel::clicked, this, [this] { clickEar(true); });
    connect(btn_EntendPas, &ClickLabel::clicked, this, [this] { clickEar(false); });
    // The button goes straight to finish() with nothing to judge, as this screen shows it only
    // after a right answer.
    connect(Btn_Ok, &ClickLabel::clicked, this, &E2_entends::finish);
    focusSink();
}

QList<ScreenClick> E2_entends::rightAnswer() const {
    return {ear(heard_)};
}

QList<ScreenClick> E2_entends::wrongAnswer() const {
    return {ear(!heard_)};
}

void E2_entends::showWord(LessonLine::Display display) {
    switch (display) {
    // Model is written with writeWord's plain look, whereas Plain itself goes to the black letters
    // below. clickEar() asks for Model to reveal the answer.
    case LessonLine::Display::Model:
        writeWord(RichTextBox1, word_, LessonLine::Display::Plain, kSizes);
        break;
    case LessonLine::Display::Plain:
    case LessonLine::Display::Other:
        // Without the model, the red letters do not give the sound away.
        AfficheMot(word_, RichTextBox1, QStringLiteral("Arial"), kSizes.points,
                   BracedLetters::Black);
        break;
    case LessonLine::Display::Handwriting:
    case LessonLine::Display::Masked:
        writeWord(RichTextBox1, word_, display, kSizes);
        break;
    }
}

void E2_entends::clickEar(bool saysHeard) {
    // This must be tested first: once the answer is right, the ear still on show serves as a
    // second way on, and judging it again would replay the verdict.
    if (answerButton() == AnswerButton::GoOn) {
        finish();
        return;
    }
    PictureBox *clicked = ear(saysHeard);
    const bool right = saysHeard == heard_;
    // A wrong click also marks the exercise as failed, and a later right one does not undo that.
    verdict(right);
    if (right) {
        clicked->setBitmap(Bitmap::BigTick);
        showOk(AnswerButton::GoOn, Bitmap::Arrow);
        ear(!saysHeard)->hide();
        showWord(LessonLine::Display::Model);
    } else {
        // The cross stays on this ear, but the ear can still be clicked and is judged wrong each
        // time.
        clicked->setBitmap(Bitmap::BigCross);
    }
}
