/*
 * Shows a picture and its word cut into syllable boxes, one of them wrong, and swaps in the right
 * syllable when the child clicks the wrong one. The line's payload is split into the right
 * syllable and the marked word, which give the picture's name, the boxes and the list of wrong
 * flags for the model. The type size is settled once, for the longer of the rows before and after
 * the correction, so that the swap needs no new size. A click goes through pick(), which asks the
 * model and then updates the box, the row and the OK button.
 */
#include "r8_syllabe_fausse.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "pictures.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordmarks.h"
#include "wordrow.h"

#include <algorithm>
#include <climits>
#include <QLabel>

namespace {

constexpr int kBoxTop = 4380;
constexpr int kBoxHeight = 975;
constexpr int kGap = 100;
// A syllable box is this much wider than its syllable, the design's margin.
constexpr int kBoxMargin = 250;
// The row is centred on its syllables' widths with this margin each.
constexpr int kCentringMargin = 200;
constexpr double kPoints = 36;

// For « teau ba.[to] » this gives « teau », and shownWordOf() gives « ba.[to] ». A payload that
// begins with a blank gives an empty syllable, which refusal() turns down.
QString rightSyllableOf(const LessonLine &line) {
    return line.payload.section(u' ', 0, 0);
}

QString shownWordOf(const LessonLine &line) {
    return line.payload.section(u' ', 1).trimmed();
}

// The first bracketed part of the line, brackets included.
QString wrongPartOf(const LessonLine &line) {
    // The search covers the whole payload, the right syllable included, so refusal() also checks
    // that the part found lies in the shown word. A missing or unclosed bracket gives an empty
    // string.
    const qsizetype open = line.payload.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : line.payload.indexOf(u']', open);
    return close < 0 ? QString() : line.payload.mid(open, close - open + 1);
}

QString correctedWordOf(const LessonLine &line) {
    // The brackets go with the wrong part: « ba.[to] » becomes « ba.teau ».
    return QString(shownWordOf(line)).replace(wrongPartOf(line), rightSyllableOf(line));
}

QString lettersOf(const QString &syllable) {
    return WordMarks::letters(WordMarks::withoutBrackets(syllable));
}

} // namespace

QString R8_syllabe_fausse::refusal(const LessonLine &line) {
    if (!line.payload.contains(u' ') || rightSyllableOf(line).isEmpty() ||
        shownWordOf(line).isEmpty()) {
        return QStringLiteral("Il faut la bonne syllabe, un blanc, puis le mot avec la syllabe "
                              "fausse entre crochets, comme « teau ba.[to] ».");
    }
    // The test for emptiness is needed beside contains(), because every string contains the empty
    // one.
    if (!shownWordOf(line).contains(wrongPartOf(line)) || wrongPartOf(line).isEmpty()) {
        return QStringLiteral("Aucune syllabe du mot n'est entre crochets : il n'y a pas de "
                              "syllabe fausse à trouver.");
    }
    return {};
}

QStringList R8_syllabe_fausse::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(correctedWordOf(line))};
}

R8_syllabe_fausse::R8_syllabe_fausse(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("R8_syllabe_fausse"), parent),
      right_(rightSyllableOf(line())) {
    placeOk(5520);
    Illustration =
        illustration(QStringLiteral("Illustration"), kCentredFrame, pictureStems(line()).first());
    const QStringList syllables = shownWordOf(line()).split(u'.');
    QStringList letters;
    QList<bool> wrong;
    for (const QString &syllable : syllables) {
        letters.append(lettersOf(syllable));
        wrong.append(syllable.contains(u'['));
    }
    // A row too wide for the window, before or after the correction, is written smaller.
    QStringList longer = letters;
    // The wrong syllable is replaced by the right one when that has more letters: « ba », « to »
    // is fitted as « ba », « teau ». The comparison counts letters, not their drawn width.
    for (int i = 0; i < longer.size(); ++i) {
        if (wrong.at(i) && WordMarks::letters(right_).size() > longer.at(i).size()) {
            longer[i] = WordMarks::letters(right_);
        }
    }
    // This is what a syllable box has beyond the usual word margins: 250 - 200 = 50 twips.
    const int extra = kBoxMargin - RichTextBox::kMargins;
    const WordRow widest = WordRow::fit(longer, {QStringLiteral("Arial")}, kPoints, kGap,
                                        kInnerSize.width() - 2 * kEdge, extra);
    // The size may be below 36 here. The second fit starts from it with no practical limit on
    // width, and serves to get the box widths of the row as first shown.
    points_ = widest.points;
    const WordRow row =
        WordRow::fit(letters, {QStringLiteral("Arial")}, points_, kGap, INT_MAX, extra);
    // Centred as the design centres it, on the syllables' widths with a margin each.
    int measured = 0;
    for (const QString &text : std::as_const(letters)) {
        measured += RichTextBox::measure(text, QStringLiteral("Arial"), points_) + kCentringMargin;
    }
    // The upper bound leaves room for the wider row, so the boxes still end inside the edge after
    // the correction. It is never below kEdge, as std::clamp needs its bounds in order.
    const int firstLeft = std::clamp((kInnerSize.width() - measured) / 2, kEdge,
                                     std::max(kEdge, kInnerSize.width() - kEdge - widest.total));
    for (int i = 0; i < syllables.size(); ++i) {
        // All the boxes are created at the first one's left side; layOutFromFirst() spreads them
        // once the list is complete.
        RichTextBox *box = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                                   {firstLeft, kBoxTop, row.widths.at(i), kBoxHeight});
        box->setBorder(true);
        box->setProperty("Tag", wrong.at(i) ? right_ : QString());
        AfficheMot(WordMarks::withoutBrackets(syllables.at(i)), box, QStringLiteral("Arial"),
                   points_, BracedLetters::Red);
        connect(box, &RichTextBox::clicked, this, [this, i] { pick(i); });
        boxes.append(box);
    }
    layOutFromFirst();
    model_ = PickModel(wrong, PickModel::Toggle::No);
    connect(Btn_Ok, &ClickLabel::clicked, this, &R8_syllabe_fausse::clickOk);
    focusSink();
}

void R8_syllabe_fausse::layOutFromFirst() {
    // Going left to right matters, as each box is placed from the new position of the one before.
    // With a previous box at 1000 and 900 wide, the next goes to 1000 + 900 + 100 = 2000. The
    // first box is the fixed point and never moves here.
    for (int i = 1; i < boxes.size(); ++i) {
        const QRect previous = TwipsStage::twipsOf(boxes.at(i - 1));
        TwipsStage::program().move(boxes.at(i),
                                   {previous.left() + previous.width() + kGap, kBoxTop});
    }
}

void R8_syllabe_fausse::pick(int box) {
    // Once the wrong syllable is found, a click on any box leaves the screen, just as OK does.
    if (model_.button() == AnswerButton::GoOn) {
        finish();
        return;
    }
    if (model_.pick(box) == PickModel::Pick::Right) {
        // The right syllable in the wrong one's place; the row grows from the first box.
        RichTextBox *corrected = boxes.at(box);
        QRect place = TwipsStage::twipsOf(corrected);
        // The box is resized before the word is written, since RichTextBox::setWordFont draws a
        // word smaller when its box is too narrow. The left side stays, and the boxes after it are
        // moved next.
        place.setWidth(
            RichTextBox::measure(WordMarks::letters(right_), QStringLiteral("Arial"), points_) +
            kBoxMargin);
        TwipsStage::program().place(corrected, place);
        AfficheMot(right_, corrected, QStringLiteral("Arial"), points_, BracedLetters::Red);
        layOutFromFirst();
        showOk(AnswerButton::GoOn, Bitmap::GreenTick, QStringLiteral("suite"));
        verdict(true);
    } else {
        showOk(AnswerButton::TryAgain, Bitmap::RedCross, QStringLiteral("erreur"));
        verdict(false);
    }
    focusSink();
}

void R8_syllabe_fausse::clickOk() {
    // After an error the child goes on with another syllable: only the way on counts.
    if (model_.button() == AnswerButton::GoOn) {
        finish();
    }
}

QList<ScreenClick> R8_syllabe_fausse::rightAnswer() const {
    return controlsAt(boxes, model_.rightPick());
}

QList<ScreenClick> R8_syllabe_fausse::wrongAnswer() const {
    return controlsAt(boxes, model_.wrongPick());
}
