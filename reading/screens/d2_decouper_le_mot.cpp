/*
 * Lets a word be cut into syllables by clicking between its letters. The lesson's word is kept
 * with its blanks as the solution, while the box shows it joined; each click goes to the cutting
 * model, whose text is written back to the box. The button's press is judged by the model too, and
 * a right answer, like the model display at the start, shows the cut word in a locked box.
 */
#include "d2_decouper_le_mot.h"

#include "clicklabel.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "worddisplay.h"
#include "wordmarks.h"

namespace {

constexpr QRect kWordBox{(13755 - 9315) / 2, 4140, 9315, 1395};
constexpr double kArialPoints = 48;
constexpr double kHandwritingPoints = 56;

// The word as its syllables, single blanks between them, its braces kept.
QString cutWordOf(const LessonLine &line) {
    // The copy is needed because remove() edits in place. Splitting and joining leaves one blank
    // per cut and none at the ends: " ba  teau " becomes "ba teau".
    return QString(line.payload).remove(u'.').split(u' ', Qt::SkipEmptyParts).join(u' ');
}

} // namespace

QString D2_decouper_le_mot::refusal(const LessonLine &line) {
    const QString word = cutWordOf(line);
    // The empty word is tested first, as it has no blank either and would otherwise get the last
    // message.
    if (word.isEmpty()) {
        return QStringLiteral("Il manque le mot à découper.");
    }
    if (line.display == LessonLine::Display::Masked) {
        return QStringLiteral("L'option « k » cacherait le mot à découper : l'exercice ne "
                              "pourrait jamais être réussi.");
    }
    if (!word.contains(u' ')) {
        return QStringLiteral("Le mot doit être écrit découpé en syllabes séparées par un "
                              "blanc, comme « ba teau ».");
    }
    return {};
}

QStringList D2_decouper_le_mot::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(line.payload)};
}

// The base class is built first, so line() can already be used to initialise the word.
D2_decouper_le_mot::D2_decouper_le_mot(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("D2_decouper_le_mot"), parent),
      shown_(cutWordOf(line())) {
    setButtonTags(QStringLiteral("corrige"), QStringLiteral("faux"));
    placeOk(6060);
    Illustration =
        illustration(QStringLiteral("Illustration"), {centredLeft(kFrame), 780, kFrame, kFrame},
                     WordMarks::stem(line().payload));
    box = wordBox(QStringLiteral("RichTextBox"), kWordBox);
    box->setRoom({kEdge, kWordBox.top(), kInnerSize.width() - 2 * kEdge, kWordBox.height()});
    connect(box, &RichTextBox::clicked, this, &D2_decouper_le_mot::cut);
    connect(Btn_Ok, &ClickLabel::clicked, this, &D2_decouper_le_mot::clickOk);
    const bool modelFirst = line().display == LessonLine::Display::Model;
    // The blanks stay in the text given to the model, as they mark the right cuts; the braces are
    // taken out.
    model_ = CuttingModel(WordMarks::letters(shown_),
                          modelFirst ? CuttingModel::Start::Model : CuttingModel::Start::Cutting);
    if (modelFirst) {
        showWord(true);
        box->setEnabled(false);
    } else if (line().display == LessonLine::Display::Handwriting) {
        // The handwriting lasts until the first cut or clearing, since both write the word again
        // in Arial.
        AfficheMot(QString(shown_).remove(u' '), box, QStringLiteral("habits"), kHandwritingPoints,
                   BracedLetters::Black);
    } else {
        showWord(false);
    }
    offer(model_.button());
    focusSink();
}

void D2_decouper_le_mot::showWord(bool cut) {
    AfficheMot(cut ? shown_ : QString(shown_).remove(u' '), box, QStringLiteral("Arial"),
               kArialPoints, BracedLetters::Red);
}

void D2_decouper_le_mot::cut(int position) {
    model_.click(position);
    // The child's cuts are written plainly, in the box's own font.
    box->setWord(model_.text());
    box->setWordFont(QStringLiteral("Arial"), kArialPoints);
    box->setCentred(true);
    offer(model_.button());
    focusSink();
}

void D2_decouper_le_mot::clickOk() {
    // The press may change what the button offers, so it is taken before the button is read.
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

// Undoes the lock and the cut word left by the model display or a right answer.
void D2_decouper_le_mot::showCleared() {
    showWord(false);
    box->setEnabled(true);
}

void D2_decouper_le_mot::showJudged(bool right) {
    // After a wrong verdict the cuts stay on view and the box stays open for changes.
    if (right) {
        showWord(true);
        box->setEnabled(false);
    }
}

// Positions are in the form that the box's clicked signal sends, and their order is kept.
QList<ScreenClick> D2_decouper_le_mot::clicksAt(const QList<int> &positions) const {
    QList<ScreenClick> clicks;
    for (const int position : positions) {
        clicks.append({box, position});
    }
    return clicks;
}

QList<ScreenClick> D2_decouper_le_mot::rightAnswer() const {
    return clicksAt(model_.rightCuts());
}

QList<ScreenClick> D2_decouper_le_mot::wrongAnswer() const {
    return clicksAt(model_.wrongCuts());
}
