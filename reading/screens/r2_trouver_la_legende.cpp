/*
 * Shows a picture beside up to four words and judges the child's click on one of them at once. A
 * leading bracket marks a word as right, and the same test chooses the picture. pick() passes the
 * click to the pick model, repaints the boxes from its new state, then offers the answer button
 * and gives the verdict. A press on that button goes to the model too, and showPress() acts on the
 * outcome.
 */
#include "r2_trouver_la_legende.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "wordmarks.h"

#include <QLabel>

namespace {

constexpr QRect kFramePlace{2400, 2100, 3000, 3000};
constexpr int kBoxLeft = 6060;
// The tops in the column are 1080 apart, which leaves 105 twips between boxes of this height.
constexpr int kBoxHeight = 975;
// From the top: boxes 2, 0, 1 and 3; the last one is a little wider.
constexpr std::array<int, R2_trouver_la_legende::kWords> kTops{2700, 3780, 1620, 4860};
constexpr std::array<int, R2_trouver_la_legende::kWords> kWidths{5235, 5235, 5235, 5295};
constexpr WordSizes kSizes{36, 36, BracedLetters::Red};

bool names(const QString &word) {
    return word.startsWith(u'[');
}

} // namespace

QString R2_trouver_la_legende::refusal(const LessonLine &line) {
    if (const QString option = line.wordOptionRefusal(); !option.isEmpty()) {
        return option;
    }
    const QStringList words = line.words();
    if (words.size() > kWords) {
        return QStringLiteral("Il y a plus de quatre mots : l'écran n'a que quatre cases.");
    }
    // none_of is also true for an empty list, so a line without words is refused here.
    if (std::none_of(words.begin(), words.end(), names)) {
        return QStringLiteral("Aucun mot n'est entre crochets, comme [chat] : l'image n'a pas "
                              "de légende à trouver.");
    }
    return {};
}

QStringList R2_trouver_la_legende::pictureStems(const LessonLine &line) {
    QStringList named = line.words();
    named.removeIf([](const QString &word) { return !names(word); });
    // With two marked words, the picture is the later one's.
    return named.isEmpty() ? QStringList() : QStringList{WordMarks::stem(named.last())};
}

R2_trouver_la_legende::R2_trouver_la_legende(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("R2_trouver_la_legende"), parent) {
    const QStringList words = line().words();
    const QStringList stems = pictureStems(line());
    Illustration = illustration(QStringLiteral("Illustration"), kFramePlace,
                                stems.isEmpty() ? QString() : stems.first());
    QList<bool> right;
    // All four boxes are made even for fewer words, because showCleared() goes through the whole
    // array; the spare ones are only hidden.
    for (int i = 0; i < kWords; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {kBoxLeft, kTops[i], kWidths[i], kBoxHeight});
        boxes[i]->setVisible(i < words.size());
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { pick(i); });
    }
    for (int i = 0; i < words.size(); ++i) {
        words_.append(WordMarks::shown(words.at(i)));
        // Entry i stands for box i. Each marked word counts as right, though only the last of them
        // gives the picture.
        right.append(names(words.at(i)));
        boxes[i]->setProperty("Tag", right.last() ? QStringLiteral("1") : QString());
    }
    model_ = PickModel(right, PickModel::Toggle::Yes);
    writeWords(line().display);
    connect(Btn_Ok, &ClickLabel::clicked, this, &R2_trouver_la_legende::clickOk);
    focusSink();
}

void R2_trouver_la_legende::writeWords(LessonLine::Display display) {
    for (int i = 0; i < words_.size(); ++i) {
        writeWord(boxes[i], words_.at(i), display, kSizes);
    }
}

void R2_trouver_la_legende::pick(int box) {
    // The model takes the click first, since picked() and button() below must tell the state after
    // it.
    const PickModel::Pick pick = model_.pick(box);
    for (int i = 0; i < words_.size(); ++i) {
        boxes[i]->setBackground(i == model_.picked() ? DesignControls::kHighlight
                                                     : QColor(Qt::white));
    }
    offer(model_.button());
    if (pick == PickModel::Pick::Right) {
        // Every word plainly written, the others out of play.
        writeWords(LessonLine::Display::Plain);
        for (int i = 0; i < words_.size(); ++i) {
            boxes[i]->setEnabled(i == box);
        }
    }
    // Dropped is neither right nor wrong: without this test it would be heard as a wrong answer
    // and mark the exercise failed.
    if (pick != PickModel::Pick::Dropped) {
        verdict(pick == PickModel::Pick::Right);
    }
    focusSink();
}

void R2_trouver_la_legende::clickOk() {
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

void R2_trouver_la_legende::showCleared() {
    // Only the backgrounds need resetting, as pick() changes the texts and the enabled boxes after
    // a right answer alone.
    for (RichTextBox *box : boxes) {
        box->setBackground(Qt::white);
    }
}

QList<ScreenClick> R2_trouver_la_legende::rightAnswer() const {
    // The model's indexes are box indexes, because its list was built in the order of the boxes.
    return controlsAt(boxes, model_.rightPick());
}

QList<ScreenClick> R2_trouver_la_legende::wrongAnswer() const {
    return controlsAt(boxes, model_.wrongPick());
}
