/*
 * Shows a block of text in which the child finds each occurrence of a word among distractors, with
 * the word's picture at the side. The constructor has the block model generate the items, and
 * layOutBlock() gives them positions at the largest size tried that fits. The model and the text
 * widget work as a pair: presses change the model, and the widget is then told to repaint from it.
 * A verdict comes when the last occurrence is found or a press goes wrong.
 */
#include "r4_occurrences_mot.h"

#include "clicklabel.h"
#include "picturebox.h"
#include "pictures.h"
#include "richtextbox.h"
#include "services.h"
#include "twipsstage.h"
#include "wordblock.h"
#include "worddisplay.h"
#include "wordmarks.h"

#include <QLabel>

namespace {

constexpr QRect kZone{420, 780, 9315, 8460};
constexpr int kFrameSide = 2505;
// Left plus width is used because QRect::right() is one less than that sum. The zone ends at 420 +
// 9315 = 9735, so the frame starts at 10335.
constexpr int kFrameLeft = kZone.left() + kZone.width() + 600;
constexpr QRect kFramePlace{kFrameLeft, 1500, kFrameSide, kFrameSide};
constexpr QSize kModelBox{3495, 615};
constexpr double kPoints = 24;

QString tokenOf(const LessonLine &line) {
    return line.payload.section(u' ', 0, 0);
}

QString modelTextOf(const LessonLine &line) {
    return WordMarks::letters(tokenOf(line)).trimmed();
}

QStringList distractorsOf(const LessonLine &line) {
    // Skipping empty parts keeps doubled blanks from becoming empty distractors, and leaves the
    // list empty when only blanks follow the word.
    return line.payload.section(u' ', 1).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QString R4_occurrences_mot::refusal(const LessonLine &line) {
    if (modelTextOf(line).isEmpty()) {
        return QStringLiteral("Il manque le mot à retrouver.");
    }
    if (distractorsOf(line).isEmpty()) {
        return QStringLiteral("Il manque les autres mots, parmi lesquels on cherche le mot.");
    }
    return {};
}

QStringList R4_occurrences_mot::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(tokenOf(line))};
}

R4_occurrences_mot::R4_occurrences_mot(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("R4_occurrences_mot"), parent) {
    setButtonTags({}, QStringLiteral("recommence"));
    const TwipsStage &stage = TwipsStage::program();
    const int underFrame = kFrameLeft + kFrameSide / 2;
    // The box is made for each display but shown only for Model; its centre, like the answer
    // button's, is the frame's, at 10335 + 1252 = 11587.
    writtenModel = wordBox(QStringLiteral("RichTextBox"),
                           {{underFrame - kModelBox.width() / 2, 4380}, kModelBox});
    writtenModel->hide();
    if (line().display == LessonLine::Display::Model) {
        AfficheMot(tokenOf(line()), writtenModel, QStringLiteral("Arial"), 28, BracedLetters::Red);
        writtenModel->show();
    }
    Illustration =
        illustration(QStringLiteral("Illustration"), kFramePlace, pictureStems(line()).first());
    stage.place(Btn_Ok, {underFrame - kOkSize / 2, 5940, kOkSize, kOkSize});
    Zone_texte = new WordBlock(this);
    Zone_texte->setObjectName(QStringLiteral("Zone_texte"));
    Zone_texte->setCursor(Pictures::cursor(QStringLiteral("CURSEURCRAYON")));
    stage.place(Zone_texte, kZone);
    // The same bare text goes to the model and to generate(), so the items can be compared with
    // it. This has to come before layOutBlock(), which measures the items.
    model_ = BlockModel(
        modelTextOf(line()),
        BlockModel::generate(modelTextOf(line()), distractorsOf(line()), Services::random()));
    layOutBlock();
    connect(Zone_texte, &WordBlock::pressed, this, &R4_occurrences_mot::pressBlock);
    connect(Btn_Ok, &ClickLabel::clicked, this, &R4_occurrences_mot::clickOk);
    focusSink();
}

// Tries sizes from 24 points downwards, one point at a time, measuring and laying out afresh each
// time, so the positions left in the model belong to the size the loop ends with.
void R4_occurrences_mot::layOutBlock() {
    double points = kPoints;
    for (;; points -= 1) {
        QList<int> widths;
        int widest = 0;
        for (const QString &item : model_.items()) {
            widths.append(RichTextBox::measure(item, QStringLiteral("Arial"), points));
            widest = std::max(widest, widths.last());
        }
        model_.layOut(widths,
                      RichTextBox::measure(QStringLiteral(" "), QStringLiteral("Arial"), points),
                      WordBlock::lineHeight(points), kZone.width());
        // The widest item is tested on its own because breaking lines cannot help an item wider
        // than the zone. At 8 points the layout is kept whether it fits or not.
        const bool fits =
            model_.bottom() <= kZone.height() && BlockModel::kLeftMargin + widest <= kZone.width();
        if (fits || points <= 8) {
            break;
        }
    }
    // The widget gets the model's address, so later changes need only an update(), not another
    // call here.
    Zone_texte->setBlock(&model_, points);
}

void R4_occurrences_mot::pressBlock(QPoint twips) {
    const BlockModel::Hit hit = model_.press(twips);
    if (hit == BlockModel::Hit::Nothing) {
        return;
    }
    Zone_texte->update();
    // Once the model is no longer open, the block takes no more presses until showCleared()
    // enables it again.
    Zone_texte->setEnabled(model_.isOpen());
    // Found means that occurrences are still left, so it brings neither sound nor button. Of the
    // other hits only AllFound is right.
    if (hit != BlockModel::Hit::Found) {
        offer(model_.button());
        verdict(hit == BlockModel::Hit::AllFound);
    }
    focusSink();
}

void R4_occurrences_mot::clickOk() {
    const ChoiceModel::Press press = model_.pressButton();
    showPress(press, model_.button());
}

void R4_occurrences_mot::showCleared() {
    // The very same block, all in black again.
    Zone_texte->update();
    Zone_texte->setEnabled(true);
    focusSink();
}

QList<ScreenClick> R4_occurrences_mot::rightAnswer() const {
    QList<ScreenClick> clicks;
    for (const int item : model_.modelItems()) {
        // The points come from the laid-out block, so layOutBlock() must have run before.
        clicks.append(ScreenClick::at(Zone_texte, Zone_texte->pointOf(item)));
    }
    return clicks;
}

QList<ScreenClick> R4_occurrences_mot::wrongAnswer() const {
    const int item = model_.firstDistractor();
    // A negative index means there is no distractor to press, and the list stays empty.
    return item < 0 ? QList<ScreenClick>()
                    : QList<ScreenClick>{ScreenClick::at(Zone_texte, Zone_texte->pointOf(item))};
}
