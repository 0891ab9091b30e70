/*
 * Builds one to three words out of one shuffled row of syllables. The constructor lays out the
 * pictures, the word boxes and the row, then gives MixedWordsModel the bare words, their syllable
 * counts and the bare syllables in row order. From then on a click on a syllable or on the answer
 * button goes to the model first, and the boxes are redrawn from its reply. An index k means the
 * same syllable in row_, in RichSyllBox and in the model, so the three must stay in step.
 */
#include "d4_mots_melanges.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "services.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"
#include "wordrow.h"

#include <QLabel>

namespace {

constexpr int kFrameTop = 1080;
constexpr QSize kWordBox{3795, 735};
constexpr int kWordTop = 4320;
constexpr int kRowTop = 6300;
constexpr int kHeight = 735;
constexpr int kGap = 100;
constexpr double kPoints = 28;

// Every syllable of the words, in their order, as written.
QStringList syllablesOf(const QStringList &words) {
    // Joining with a dot turns the border between two words into one more syllable border:
    // "cha.peau" and "lit" give cha, peau, lit. An empty list would still give one empty syllable,
    // but refusal() turns such a line away before calling this.
    return words.join(u'.').split(u'.');
}

// A syllable as the child reads it: its red letters marked, without brackets.
QString shownSyllable(const QString &syllable) {
    return WordMarks::withoutBrackets(syllable);
}

} // namespace

QString D4_Mots_melanges::refusal(const LessonLine &line) {
    const QStringList words = line.words();
    if (words.isEmpty()) {
        return QStringLiteral("Il manque les mots à reconstruire.");
    }
    if (words.size() > kWords) {
        return QStringLiteral("Il y a plus de trois mots : l'écran n'a que trois images.");
    }
    // The limit is on the whole row, not on each word: three words of four syllables just fit, 3 x
    // 4 = 12.
    const qsizetype syllables = syllablesOf(words).size();
    if (syllables > kSyllables) {
        return QStringLiteral("Il y a plus de douze syllabes : l'écran n'a que douze cases.");
    }
    // A single syllable has no order but its natural one.
    if (syllables < 2) {
        return QStringLiteral("Il faut au moins deux syllabes pour les mélanger.");
    }
    return {};
}

QStringList D4_Mots_melanges::pictureStems(const LessonLine &line) {
    return WordMarks::stems(line.words());
}

D4_Mots_melanges::D4_Mots_melanges(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("D4_Mots_melanges"), parent) {
    // The order counts here: placeSyllables() reads syllables_, and it fills row_, which the model
    // needs further down.
    words_ = line().words();
    placeWords(words_);
    const QStringList syllables = syllablesOf(words_);
    syllables_ = static_cast<int>(syllables.size());
    placeSyllables(syllables);
    QStringList targets;
    QList<int> counts;
    for (const QString &word : std::as_const(words_)) {
        targets.append(RetireBalises(word));
        // A word has one syllable more than it has dots: "cha.peau" counts 2, "lit" counts 1.
        counts.append(static_cast<int>(word.count(u'.')) + 1);
    }
    QStringList row;
    for (int k = 0; k < syllables_; ++k) {
        row.append(RetireBalises(row_.at(k)));
    }
    model_ = MixedWordsModel(targets, counts, row);
    connect(Btn_Ok, &ClickLabel::clicked, this, &D4_Mots_melanges::clickOk);
    // This comes last because it needs the model and all the boxes. It also brings the first word
    // box into view, since each one was created hidden.
    reset();
}

void D4_Mots_melanges::placeWords(const QStringList &words) {
    const int inner = kInnerSize.width();
    QList<int> frameLefts;
    // Two pictures are centred on the thirds of the width; three stand at the middle and 1000
    // twips from either edge. The list needs a left for each word, as the loop below reads it by
    // word index.
    switch (words.size()) {
    case 1:
        frameLefts = {centredLeft(kFrame)};
        break;
    case 2:
        frameLefts = {inner / 3 - kFrame / 2, 2 * inner / 3 - kFrame / 2};
        break;
    default:
        frameLefts = {1000, centredLeft(kFrame), inner - kFrame - 1000};
        break;
    }
    // All three boxes are made even for a single word, so wordBoxes holds no null pointer, while
    // Illustration stays null past the last word.
    for (int i = 0; i < kWords; ++i) {
        wordBoxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                               {0, kWordTop, kWordBox.width(), kWordBox.height()});
        wordBoxes[i]->hide();
        connect(wordBoxes[i], &RichTextBox::clicked, this, &D4_Mots_melanges::reset);
    }
    for (int i = 0; i < words.size(); ++i) {
        const QString stem = WordMarks::stem(words.at(i));
        Illustration[i] = illustration(DesignControls::arrayName(QStringLiteral("Illustration"), i),
                                       {frameLefts.at(i), kFrameTop, kFrame, kFrame}, stem);
        // The box is centred on its picture. If it is the wider of the two, the offset is negative
        // and it sticks out equally on both sides.
        const int left = words.size() == 1 ? centredLeft(kWordBox.width())
                                           : frameLefts.at(i) + (kFrame - kWordBox.width()) / 2;
        TwipsStage::program().place(wordBoxes[i], {{left, kWordTop}, kWordBox});
        wordBoxes[i]->setProperty("Tag", words.at(i));
    }
}

void D4_Mots_melanges::placeSyllables(const QStringList &syllables) {
    // The syllables in a shuffled row, never in their natural order.
    const QList<int> order = PermutationAleatoire(syllables_ - 1, Services::random());
    QStringList letters;
    for (int k = 0; k < syllables_; ++k) {
        // row_ keeps the marks, which takeSyllable() needs for the red letters; the widths are
        // measured on the letters alone.
        row_.append(syllables.at(order.at(k)));
        letters.append(WordMarks::letters(shownSyllable(row_.last())));
    }
    // Centred as the design does, as if the last box too had its gap behind it.
    const WordRow row = WordRow::fit(letters, {QStringLiteral("Arial")}, kPoints, kGap,
                                     kInnerSize.width() - 2 * kEdge - kGap);
    // The word boxes are written at this size too, so a syllable looks the same in the row and in
    // its word.
    points_ = row.points;
    int left = (kInnerSize.width() - row.total - kGap) / 2;
    for (int k = 0; k < kSyllables; ++k) {
        RichSyllBox[k] = wordBox(DesignControls::arrayName(QStringLiteral("RichSyllBox"), k),
                                 {0, kRowTop, 0, kHeight});
        RichSyllBox[k]->hide();
        if (k < syllables_) {
            TwipsStage::program().place(RichSyllBox[k], {left, kRowTop, row.widths.at(k), kHeight});
            left += row.widths.at(k) + kGap;
            RichSyllBox[k]->setProperty("Tag", row_.at(k));
            RichSyllBox[k]->setBorder(true);
            AfficheMot(shownSyllable(row_.at(k)), RichSyllBox[k], QStringLiteral("Arial"), points_,
                       BracedLetters::Red);
            connect(RichSyllBox[k], &RichTextBox::clicked, this, [this, k] { takeSyllable(k); });
        }
    }
}

void D4_Mots_melanges::takeSyllable(int syllable) {
    // The word must be read before take(), because a take that completes a word can move the model
    // on to the next, and the syllable belongs to the box that was being filled.
    const int word = model_.currentWord();
    const MixedWordsModel::Take take = model_.take(syllable);
    if (take == MixedWordsModel::Take::Ignored) {
        return;
    }
    // The word so far is plain: only the syllable just added shows its red letters.
    RichTextBox *box = wordBoxes[word];
    AfficheMot(box->word() + shownSyllable(row_.at(syllable)), box, QStringLiteral("Arial"),
               points_, BracedLetters::Red);
    // The box is hidden, not removed: the indexes of the others hold and showCleared() can bring
    // it back.
    RichSyllBox[syllable]->hide();
    if (take != MixedWordsModel::Take::Added) {
        box->setBorder(false);
    }
    // This relies on the model answering WordDone only when another word follows, as nothing else
    // bounds word + 1.
    if (take == MixedWordsModel::Take::WordDone) {
        wordBoxes[word + 1]->setBorder(true);
        wordBoxes[word + 1]->show();
    }
    offer(model_.button());
    focusSink();
}

void D4_Mots_melanges::clickOk() {
    // press() comes first, because the button to offer is the one that holds after the model has
    // moved on.
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

void D4_Mots_melanges::reset() {
    model_.reset();
    showCleared();
    offer(model_.button());
}

void D4_Mots_melanges::showCleared() {
    // Only the first word box starts visible; takeSyllable() reveals each later one when the word
    // before it is complete.
    for (int i = 0; i < model_.words(); ++i) {
        wordBoxes[i]->setWord(QString());
        wordBoxes[i]->setBorder(i == 0);
        wordBoxes[i]->setVisible(i == 0);
    }
    for (int k = 0; k < syllables_; ++k) {
        RichSyllBox[k]->show();
    }
    focusSink();
}

void D4_Mots_melanges::showJudged(bool right) {
    // After a wrong answer the words stay as they were built, and the button alone leads on.
    if (!right) {
        return;
    }
    for (int i = 0; i < model_.words(); ++i) {
        // The text comes from the lesson line, not from the clicks, so the red letters of every
        // syllable show at once; the dots go, and "cha.peau" is written "chapeau".
        AfficheMot(WordMarks::withoutBrackets(words_.at(i)).remove(u'.'), wordBoxes[i],
                   QStringLiteral("Arial"), points_, BracedLetters::Red);
    }
}

QList<ScreenClick> D4_Mots_melanges::rightAnswer() const {
    // The model's order is made of places in the row, which are also the indexes of RichSyllBox.
    return controlsAt(RichSyllBox, model_.rightOrder());
}

QList<ScreenClick> D4_Mots_melanges::wrongAnswer() const {
    return controlsAt(RichSyllBox, model_.wrongOrder());
}
