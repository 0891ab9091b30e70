/*
 * Builds a screen where a child puts the pieces of a word back in order, and checks beforehand
 * whether a lesson line suits it. The payload's first blank-separated part is the word, dots cut
 * it into pieces, and the rest supplies the distractors. The constructor depends on the limits set
 * by refusal(): it finds one font size for all the pieces, lays out the slots and the shuffled
 * row, then hands boxes and letters to the base class with an ordering model. Later calls only ask
 * for a slot's place or have the finished word drawn.
 */
#include "o1_remise_en_ordre.h"

#include "designcontrols.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "services.h"
#include "twipsstage.h"
#include "wordhelpers.h"
#include "wordmarks.h"
#include "wordrow.h"

#include <algorithm>
#include <QLabel>

namespace {

// In twips, the picture ends at 1020 + 3000 = 4020, the slots take 4200 to 4935, the pieces 5400
// to 6135, and the answer button starts at 6300, so changing one height affects its neighbours.
constexpr int kSlotTop = 4200;
constexpr int kRowTop = 5400;
constexpr int kHeight = 735;
constexpr int kSlotGap = 20;
constexpr int kRowGap = 50;

QString wordOf(const QString &payload) {
    return payload.section(u' ', 0, 0);
}

// Every blank a "." and the whole cut at the dots: the word's pieces come first.
QStringList piecesOf(const QString &payload) {
    // Empty parts are kept, so two blanks in a row give an empty piece, and the list has at least
    // one entry even for an empty payload.
    return QString(payload).replace(u' ', u'.').split(u'.');
}

} // namespace

// An empty result accepts the line. The constructor does not repeat these checks, and more than
// kPieces pieces would index past its arrays.
QString O1_remise_en_ordre::refusal(const LessonLine &line) {
    const QStringList pieces = piecesOf(line.payload);
    if (RetireBalises(line.payload).isEmpty()) {
        return QStringLiteral("Il manque le mot dont on remet les syllabes en ordre.");
    }
    if (const QString option = line.wordOptionRefusal(); !option.isEmpty()) {
        return option;
    }
    if (pieces.size() < 2) {
        return QStringLiteral("Il faut au moins deux syllabes pour les mélanger.");
    }
    if (pieces.size() > kPieces) {
        return QStringLiteral("Il y a plus de neuf syllabes : l'écran n'a que neuf cases.");
    }
    const QStringList syllables = wordOf(line.payload).split(u'.');
    if (!std::all_of(syllables.begin(), syllables.end(),
                     [](const QString &syllable) { return syllable.startsWith(u'['); })) {
        return QStringLiteral("Chaque syllabe du mot doit être entre crochets, comme "
                              "[ba].[teau] : sinon le mot ne peut jamais être refait.");
    }
    return {};
}

QStringList O1_remise_en_ordre::pictureStems(const LessonLine &line) {
    return {WordMarks::stem(wordOf(line.payload))};
}

O1_remise_en_ordre::O1_remise_en_ordre(TilvanoContext &context, QWidget *parent)
    : SlotScreen(context, QStringLiteral("O1_remise_en_ordre"), parent, kInnerSize,
                 AfterRight::SendHome) {
    // Under the row of pieces.
    placeOk(6300);
    const QString word = wordOf(line().payload);
    // The word [ba].[teau] has one dot, so lastTarget_ is 1 and slots 0 and 1 are used.
    lastTarget_ = static_cast<int>(word.count(u'.'));
    Illustration = illustration(QStringLiteral("Illustration"),
                                {centredLeft(kFrame), 1020, kFrame, kFrame}, WordMarks::stem(word));
    const QStringList pieces = piecesOf(line().payload);
    QStringList letters;
    QStringList measured;
    for (int i = 0; i < kPieces; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {0, kRowTop, 0, kHeight});
        boxes[i]->hide();
        dest[i] = new QLabel(this);
        dest[i]->setObjectName(DesignControls::arrayName(QStringLiteral("dest"), i));
        dest[i]->hide();
    }
    for (int i = 0; i < pieces.size(); ++i) {
        const QString &piece = pieces.at(i);
        pieces_.append(WordMarks::withoutBrackets(piece));
        // A distractor gets an empty string here, yet its real letters still go into measured,
        // because its box needs a width too.
        letters.append(piece.startsWith(u'[') ? WordMarks::letters(pieces_.last()) : QString());
        measured.append(WordMarks::letters(pieces_.last()));
        boxes[i]->setBorder(true);
        boxes[i]->setProperty("Tag", letters.last());
    }
    // Each box as wide as its piece in either font, all slots as wide as the widest
    // box; the row of pieces and the row of slots both within the window.
    const int room = kInnerSize.width() - 2 * kEdge;
    const auto slotsWidth = [this](int widest) {
        return (lastTarget_ + 1) * widest + lastTarget_ * kSlotGap;
    };
    WordRow row;
    int widest = 0;
    // All slots take the widest box's width, so they can overflow even when the pieces fit. Three
    // slots of 4600 need 3 * 4600 + 2 * 20 = 13840, more than the room of 13555, so the fit starts
    // again one point below the size just found, until the slots fit or the size is down to
    // kSmallest.
    for (double points = sizes_.points;; points = row.points - 1) {
        row = WordRow::fit(measured, {QStringLiteral("Arial"), QStringLiteral("habits")}, points,
                           kRowGap, room);
        widest = *std::max_element(row.widths.begin(), row.widths.end());
        if (slotsWidth(widest) <= room || row.points <= WordRow::kSmallest) {
            break;
        }
    }
    if (slotsWidth(widest) > room) {
        // A distractor far longer than the word's syllables: the slots are as wide
        // as the word's own pieces, which they are there for.
        widest = *std::max_element(row.widths.begin(), row.widths.begin() + lastTarget_ + 1);
    }
    // This must come before sizes_.points is replaced, since the ratio needs the old size: going
    // from 28 to 14 points takes 18 to 9.
    sizes_.maskedPoints = sizes_.maskedPoints * row.points / sizes_.points;
    sizes_.points = row.points;
    const TwipsStage &stage = TwipsStage::program();
    int left = (kInnerSize.width() - slotsWidth(widest)) / 2;
    for (int i = 0; i <= lastTarget_; ++i) {
        stage.place(dest[i], {left, kSlotTop, widest, kHeight});
        left += widest + kSlotGap;
    }
    // The pieces in a shuffled row, never in their natural order.
    const QList<int> order =
        PermutationAleatoire(static_cast<int>(pieces.size()) - 1, Services::random());
    left = (kInnerSize.width() - row.total) / 2;
    for (int k = 0; k < pieces.size(); ++k) {
        // The place in the row is k and the piece standing there is i, so the width has to be read
        // by i.
        const int i = order.at(k);
        stage.place(boxes[i], {left, kRowTop, row.widths.at(i), kHeight});
        left += row.widths.at(i) + kRowGap;
    }
    for (int i = 0; i < pieces.size(); ++i) {
        writeWord(boxes[i], pieces_.at(i), line().display, sizes_);
        boxes[i]->show();
    }
    // Only the boxes in use are passed on, in the payload's order and not the shuffled one, so
    // that box i and letters i stay together.
    setPieces({boxes.begin(), boxes.begin() + pieces.size()},
              OrderingModel(letters, RetireBalises(word), lastTarget_ + 1));
    focusSink();
}

// The piece must already have a slot in the model, since the answer indexes dest directly.
QPoint O1_remise_en_ordre::slotPlace(int piece) {
    return TwipsStage::twipsOf(dest[model().slotOf(piece)]).topLeft();
}

void O1_remise_en_ordre::showRight() {
    const TwipsStage &stage = TwipsStage::program();
    const WordSizes plain{sizes_.points, sizes_.points, BracedLetters::Red};
    int sum = 0;
    for (int i = 0; i <= lastTarget_; ++i) {
        sum += TwipsStage::twipsOf(boxes[i]).width();
    }
    const int top = TwipsStage::twipsOf(dest[0]).top();
    stage.move(boxes[0], {(kInnerSize.width() - sum) / 2, top});
    writeWord(boxes[0], pieces_.at(0), LessonLine::Display::Plain, plain);
    // Going upwards matters: each box is set against its left neighbour's new position, and that
    // neighbour is of the word because the word's pieces come first. With widths 3000 and 2000,
    // box 0 starts at (13755 - 5000) / 2 = 4377 and box 1 at about 4377 + 3000 + 20 = 7397.
    for (int i = 1; i < pieces_.size(); ++i) {
        boxes[i]->hide();
        if (model().isOfTheWord(i)) {
            const QRect previous = TwipsStage::twipsOf(boxes[i - 1]);
            stage.move(boxes[i], {previous.left() + previous.width() + kSlotGap, top});
            writeWord(boxes[i], pieces_.at(i), LessonLine::Display::Plain, plain);
            boxes[i]->show();
        }
    }
}
