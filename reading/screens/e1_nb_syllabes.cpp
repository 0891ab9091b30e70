/*
 * Has a word's syllables counted by highlighting boxes in a row of six. The payload is split at
 * its spaces, so "cha peau" has two syllables, and the boxes go to ChoiceScreen under the Count
 * rule. The syllables are kept in syllables_ and written into the boxes either at once, in the
 * model display, or after a right answer.
 */
#include "e1_nb_syllabes.h"

#include "designcontrols.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QLabel>

namespace {
constexpr int kBoxTop = 4380;
constexpr int kBoxHeight = 735;
constexpr int kGap = 20;
constexpr double kPoints = 28;
} // namespace

QString E1_nb_syllabes::refusal(const LessonLine &line) {
    if (line.payload.trimmed().isEmpty()) {
        return QStringLiteral("Il manque le mot dont on compte les syllabes.");
    }
    // There is one space fewer than there are syllables: five spaces make six syllables and pass,
    // six make seven and are refused.
    if (CompteOccurrences(line.payload, QStringLiteral(" ")) >= kBoxes) {
        return QStringLiteral("Le mot « %1 » a plus de six syllabes : l'écran n'a que six cases.")
            .arg(WordMarks::letters(WordMarks::withoutBrackets(line.payload)).remove(u' '));
    }
    return {};
}

QStringList E1_nb_syllabes::pictureStems(const LessonLine &line) {
    return {WordMarks::syllablesStem(line.payload)};
}

E1_nb_syllabes::E1_nb_syllabes(TilvanoContext &context, QWidget *parent)
    : ChoiceScreen(context, QStringLiteral("E1_nb_syllabes"), parent) {
    setFocusSinkName(QStringLiteral("Command1"));
    placeOk(5880);
    const QString &payload = line().payload;
    Illustration = illustration(QStringLiteral("Illustration"), kCentredFrame,
                                WordMarks::syllablesStem(payload));

    syllables_ = payload.split(u' ');
    // Every box is as wide as the widest syllable needs, with its margins.
    int widest = 0;
    for (const QString &syllable : std::as_const(syllables_)) {
        if (!syllable.isEmpty()) {
            widest = std::max(widest, RichTextBox::widthFor(WordMarks::letters(syllable),
                                                            QStringLiteral("Arial"), kPoints));
        }
    }
    // Six boxes have five gaps between them: at a width of 1000 the row takes 6000 + 100 = 6100
    // twips, and what is left over is shared between the two sides.
    int left = (kInnerSize.width() - (kBoxes * widest + (kBoxes - 1) * kGap)) / 2;
    QList<bool> right;
    for (int i = 0; i < kBoxes; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {left, kBoxTop, widest, kBoxHeight});
        // The boxes are empty until the answer: their border shows where to click.
        boxes[i]->setBorder(true);
        left += widest + kGap;
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { choose(i); });
        // As many flags are true as the word has syllables: three syllables give three true, then
        // three false.
        right.append(i < syllables_.size());
    }
    setChoices({boxes.begin(), boxes.end()}, right, ChoiceModel::Rule::Count);
    // The boxes must exist by now, since showSyllables() writes straight into them.
    if (line().display == LessonLine::Display::Model) {
        showSyllables(static_cast<int>(syllables_.size()));
    }
    focusSink();
}

void E1_nb_syllabes::showSyllables(int count) {
    // The second test keeps the index inside boxes whatever the count.
    for (int i = 0; i < count && i < kBoxes; ++i) {
        AfficheMot(syllables_.at(i), boxes[i], QStringLiteral("Arial"), kPoints,
                   BracedLetters::Red);
    }
}

void E1_nb_syllabes::afterRight() {
    showSyllables(static_cast<int>(syllables_.size()));
}
