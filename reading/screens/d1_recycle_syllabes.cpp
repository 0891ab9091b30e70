/*
 * Lays out an exercise in which syllables of up to three source words are put together into a
 * target word. The line's first word is the target and the others are sources; refusal() checks
 * the limits that the fixed arrays of the constructor depend on. placeSources() makes the syllable
 * boxes and fills the list of pieces and the list of letters in the same order, which lets the
 * ordering model speak of boxes by index. slotPlace() then works out where a chosen piece lands in
 * the answer row.
 */
#include "d1_recycle_syllabes.h"

#include "designcontrols.h"
#include "picturebox.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"
#include "wordrow.h"

#include <algorithm>
#include <climits>
#include <QLabel>

namespace {

// All measures are twips. A picture at 900 ends at 900 + 2505 = 3405, leaving 195 above the boxes
// at 3600; the target at 5100 ends at 7605, again 195 above the answer row at 7800.
constexpr int kPictureFrame = 2505;
constexpr int kSourceTop = 900;
constexpr int kTargetTop = 5100;
constexpr int kHomeTop = 3600;
constexpr int kSlotTop = 7800;
constexpr int kHeight = 735;
constexpr int kBoxGap = 50;
constexpr int kSlotGap = 80;
// Between two rows of syllables: clear enough that two rows never read as one; and
// between a row and the window's sides.
constexpr int kRowGap = 600;
constexpr int kMargin = 300;
constexpr double kPoints = 28;
constexpr double kMeasurePoints = 27.75;

// The frames' lefts: the target's centred, then the source words'.
QList<int> frameLefts(int inner, int sources) {
    // Entry 0 belongs to the target, so source s is found at s + 1. In the window's 13755 the
    // target's left is 6877 - 1252 = 5625.
    QList<int> lefts{inner / 2 - kPictureFrame / 2};
    if (sources == 2) {
        lefts << inner / 3 - kPictureFrame / 2 << 2 * inner / 3 - kPictureFrame / 2;
    } else {
        // One source uses the first of these three places; three sources stand at 1000, 5625 and
        // 10250.
        lefts << 1000 << inner / 2 - kPictureFrame / 2 << inner - kPictureFrame - 1000;
    }
    return lefts;
}

// The rows' lefts when each starts under its picture (moved left where it would
// pass the window) and stands apart from the one before; empty when they do not.
QList<int> underPictures(const QList<WordRow> &rows, const QList<int> &frameLefts) {
    constexpr int kWidth = D1_Recycle_syllabes::kSize.width();
    QList<int> lefts;
    // Starting at 300 - 600 = -300 makes the first row's test read left < 300, which is the window
    // margin, with no special case.
    int previousRight = kMargin - kRowGap;
    for (int s = 0; s < rows.size(); ++s) {
        // A row 4000 wide under the third picture moves from 10250 to 13755 - 300 - 4000 = 9455;
        // the row before it must then end by 8855, or the whole layout is given up.
        const int left = std::min(frameLefts.at(s), kWidth - kMargin - rows.at(s).total);
        if (left < previousRight + kRowGap) {
            return {};
        }
        lefts.append(left);
        previousRight = left + rows.at(s).total;
    }
    return lefts;
}

// The rows' lefts side by side, kRowGap apart, the block centred in the window;
// empty when the block is wider than the window, unless `anyway`.
QList<int> centredBlock(const QList<WordRow> &rows, bool anyway = false) {
    constexpr int kWidth = D1_Recycle_syllabes::kSize.width();
    // Rows of 4000 and 3000 make a block of 600 + 7000 = 7600. It starts at (13755 - 7600) / 2 =
    // 3077, and the second row at 3077 + 4000 + 600 = 7677.
    int block = kRowGap * (static_cast<int>(rows.size()) - 1);
    for (const WordRow &row : rows) {
        block += row.total;
    }
    if (block > kWidth - 2 * kMargin && !anyway) {
        return {};
    }
    QList<int> lefts;
    // With `anyway` the block can be wider than the window; the left margin is then kept and the
    // excess runs off to the right.
    int left = std::max(kMargin, (kWidth - block) / 2);
    for (const WordRow &row : rows) {
        lefts.append(left);
        left += row.total + kRowGap;
    }
    return lefts;
}

// Each syllable as its box holds it: without braces, brackets kept.
QStringList syllablesOf(const QString &word) {
    // Empty parts are kept, so n dots give n + 1 syllables, the same count that refusal() and the
    // models use.
    QStringList syllables = word.split(u'.');
    for (QString &syllable : syllables) {
        syllable = WordMarks::letters(syllable);
    }
    return syllables;
}

} // namespace

// Returns the reason to show, or an empty string when the exercise can be played. The number of
// words is tested first, since the later tests read the first word and index by source.
QString D1_Recycle_syllabes::refusal(const LessonLine &line) {
    const QStringList words = line.words();
    if (words.size() < 2) {
        return QStringLiteral("Il faut le mot à construire et au moins un mot dont on prend "
                              "les syllabes.");
    }
    if (words.size() > kSources + 1) {
        return QStringLiteral("Il y a plus de trois mots dont on prend les syllabes : l'écran "
                              "n'a que trois images.");
    }
    // Dots separate syllables, so 3 dots already mean 4 syllables, one more than the slots.
    if (words.first().count(u'.') >= kTargetSyllables) {
        return QStringLiteral("Le mot à construire a plus de trois syllabes : l'écran n'a que "
                              "trois cases.");
    }
    QStringList letters;
    for (const QString &word : words.mid(1)) {
        if (word.count(u'.') >= kSourceSyllables) {
            return QStringLiteral("Le mot « %1 » a plus de quatre syllabes : l'écran n'a que "
                                  "quatre cases sous chaque image.")
                .arg(word);
        }
        letters += syllablesOf(word);
    }
    // This is built from the same letters, target and slot count as the constructor's model, so a
    // line accepted here has an answer there too.
    const OrderingModel model(letters, RetireBalises(words.first()),
                              static_cast<int>(words.first().count(u'.')) + 1);
    if (model.rightOrder().isEmpty()) {
        return QStringLiteral("On ne peut pas construire « %1 » avec les syllabes des autres "
                              "mots : l'exercice ne pourrait jamais être réussi.")
            .arg(RetireBalises(words.first()));
    }
    return {};
}

QStringList D1_Recycle_syllabes::pictureStems(const LessonLine &line) {
    return WordMarks::stems(line.words());
}

D1_Recycle_syllabes::D1_Recycle_syllabes(TilvanoContext &context, QWidget *parent)
    : SlotScreen(context, QStringLiteral("D1_Recycle_syllabes"), parent, kSize, AfterRight::Close) {
    setButtonTags({}, QStringLiteral("faux"));
    const QStringList words = line().words();
    const int sources = static_cast<int>(words.size()) - 1;
    const QList<int> lefts = frameLefts(kSize.width(), sources);
    const int targetFrameRight = lefts.first() + kPictureFrame;
    TwipsStage::program().move(Btn_Ok, {kSize.width() - (targetFrameRight - kOkSize) / 2,
                                        TwipsStage::twipsOf(Btn_Ok).top()});
    // Words, lefts and pictures share the index i, with 0 for the target at the bottom and the
    // sources from 1 along the top.
    for (int i = 0; i <= sources; ++i) {
        const int top = i == 0 ? kTargetTop : kSourceTop;
        Illustration[i] = illustration(DesignControls::arrayName(QStringLiteral("Illustration"), i),
                                       {lefts.at(i), top, kPictureFrame, kPictureFrame},
                                       WordMarks::stem(words.at(i)));
    }
    // All three labels exist whatever the target's length; they are hidden here and serve
    // slotPlace() as records of where each slot lies.
    for (int k = 0; k < kTargetSyllables; ++k) {
        dest[k] = new QLabel(this);
        dest[k]->setObjectName(DesignControls::arrayName(QStringLiteral("dest"), k));
        dest[k]->hide();
    }
    const QStringList target = syllablesOf(words.first());
    for (int k = 0; k < target.size(); ++k) {
        dest[k]->setText(RetireBalises(target.at(k)));
    }
    QStringList letters;
    placeSources(words.mid(1), pieces_, letters);
    // The answer row starts where the target word, as written, would stand centred.
    const int written = RichTextBox::measure(WordMarks::withoutBrackets(words.first()),
                                             QStringLiteral("Arial"), kMeasurePoints);
    // Only the left and the top matter yet, hence the width 0: a word measuring 3000 starts the
    // row at (13755 - 3000) / 2 = 5377. slotPlace() sets the width once a piece arrives.
    TwipsStage::program().place(dest[0], {(kSize.width() - written) / 2, kSlotTop, 0, kHeight});
    setPieces(pieces_, OrderingModel(letters, RetireBalises(words.first()),
                                     static_cast<int>(target.size())));
    focusSink();
}

void D1_Recycle_syllabes::placeSources(const QStringList &words, QList<RichTextBox *> &pieces,
                                       QStringList &letters) {
    const QList<int> lefts = frameLefts(kSize.width(), static_cast<int>(words.size()));
    QList<QStringList> syllables;
    // Every box of the array is created, hidden and without width, even where the word is absent
    // or short; those in use are placed and shown below.
    for (int s = 0; s < kSources; ++s) {
        for (int k = 0; k < kSourceSyllables; ++k) {
            boxes[s][k] =
                wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox%1").arg(s), k),
                        {0, kHomeTop, 0, kHeight});
            boxes[s][k]->hide();
        }
        syllables.append(s < words.size() ? syllablesOf(words.at(s)) : QStringList());
    }
    // Each row starts under its picture when the rows stand apart there, inside the
    // window; otherwise the rows stand side by side, well apart, as one block centred
    // in the window; where even that does not fit, all are written smaller.
    QList<WordRow> rows;
    QList<int> rowLefts;
    // One size is tried for all rows at once, 28, 27 and so on down to 8, so the words stay alike.
    // At each size the places under the pictures are tried before the centred block.
    for (double points = kPoints;; points -= 1) {
        rows.clear();
        for (int s = 0; s < words.size(); ++s) {
            rows.append(
                WordRow::fit(syllables.at(s), {QStringLiteral("Arial")}, points, kBoxGap, INT_MAX));
        }
        rowLefts = underPictures(rows, lefts.mid(1));
        if (rowLefts.isEmpty()) {
            rowLefts = centredBlock(rows);
        }
        if (!rowLefts.isEmpty() || points <= 8) {
            break;
        }
    }
    // Even 8 points did not fit, so the block is placed regardless: the code below needs one left
    // for each row.
    if (rowLefts.isEmpty()) {
        rowLefts = centredBlock(rows, true);
    }
    const TwipsStage &stage = TwipsStage::program();
    for (int s = 0; s < words.size(); ++s) {
        // This split keeps the braces, which AfficheMot() needs to colour letters red, while
        // `syllables` has them removed for the tag and the model. Both split at the same dots, so
        // k means the same syllable in each.
        const QStringList marked = words.at(s).split(u'.');
        int left = rowLefts.at(s);
        for (int k = 0; k < marked.size(); ++k) {
            RichTextBox *box = boxes[s][k];
            box->setProperty("Tag", syllables.at(s).at(k));
            stage.place(box, {left, kHomeTop, rows.at(s).widths.at(k), kHeight});
            left += rows.at(s).widths.at(k) + kBoxGap;
            box->setBorder(true);
            AfficheMot(marked.at(k), box, QStringLiteral("Arial"), rows.at(s).points,
                       BracedLetters::Red);
            box->show();
            // The two appends must stay paired: letter n is the text of piece n.
            pieces.append(box);
            letters.append(syllables.at(s).at(k));
        }
    }
}

QPoint D1_Recycle_syllabes::slotPlace(int piece) {
    // The clamp keeps the index inside `dest` whatever slot the model reports.
    const int slot = std::clamp(model().slotOf(piece), 0, kTargetSyllables - 1);
    QRect place = TwipsStage::twipsOf(dest[slot]);
    if (slot > 0) {
        const QRect previous = TwipsStage::twipsOf(dest[slot - 1]);
        // The left is built on the slot before, so slots must be filled from left to right: a
        // piece 1200 wide at 5377 puts the next one at 5377 + 1200 + 80 = 6657.
        place.moveLeft(previous.left() + previous.width() + kSlotGap);
    }
    place.setWidth(TwipsStage::twipsOf(pieces_.at(piece)).width());
    place.moveTop(kSlotTop);
    // Storing the place, with the width of the piece, is what lets the next slot be worked out
    // from this one.
    TwipsStage::program().place(dest[slot], place);
    return place.topLeft();
}
