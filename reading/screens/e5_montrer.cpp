/*
 * Shows a picture and a row of up to ten words, of which those opening with a bracket must be
 * highlighted. shortened() decides which words are kept, and both refusal() and the constructor go
 * through it, so a line is checked on the very words it will show. The constructor shrinks the
 * letters until the row fits, places the boxes and passes them to ChoiceScreen. words_, boxes and
 * the right flags share one index, empty words included.
 */
#include "e5_montrer.h"

#include "designcontrols.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <numeric>
#include <QLabel>

namespace {
constexpr int kBoxTop = 4620;
constexpr QSize kDesignBox{915, 975};
constexpr int kGap = 100;
} // namespace

QString E5_montrer::shortened(const QString &payload) {
    QString kept = payload;
    // From nine words on, the last one is dropped here: nine become eight, and eight are kept
    // whole.
    if (CompteOccurrences(kept, QStringLiteral(" ")) > 7) {
        kept.truncate(kept.lastIndexOf(u' '));
    }
    // Words then go from the end until ten are left, the number of boxes: twelve words lose one
    // above and one here. The constructor relies on this bound when it indexes boxes.
    while (CompteOccurrences(kept, QStringLiteral(" ")) > 9) {
        kept.truncate(kept.lastIndexOf(u' '));
    }
    return kept;
}

QString E5_montrer::refusal(const LessonLine &line) {
    if (RetireBalises(line.payload).isEmpty()) {
        return QStringLiteral("Il manque les mots à montrer.");
    }
    // Only the words of the row can be shown: one of them must be marked.
    const QStringList words = shortened(line.payload).split(u' ');
    const auto marked = [](const QString &word) {
        return word.startsWith(u'[');
    };
    if (std::none_of(words.begin(), words.end(), marked)) {
        const QStringList all = line.payload.split(u' ');
        // The search can start at words.size() because shortened() cuts only at spaces and only
        // from the end, so the kept words are the first ones of the whole line.
        const auto dropped = std::find_if(all.begin() + words.size(), all.end(), marked);
        if (dropped != all.end()) {
            return QStringLiteral("Le mot à montrer « %1 » est le %2e : la ligne n'en garde que "
                                  "%3. Placez-le parmi les %3 premiers mots.")
                .arg(WordMarks::letters(WordMarks::withoutBrackets(*dropped)))
                .arg(dropped - all.begin() + 1)
                .arg(words.size());
        }
        return QStringLiteral("Aucun mot à montrer : écrivez-le entre crochets, comme [chat].");
    }
    return {};
}

QStringList E5_montrer::pictureStems(const LessonLine &line) {
    // The stem comes from the whole payload, as in the constructor, so both ask for the same
    // picture.
    return {WordMarks::stem(line.payload)};
}

E5_montrer::E5_montrer(TilvanoContext &context, QWidget *parent)
    : ChoiceScreen(context, QStringLiteral("E5_montrer"), parent) {
    setQuit(Quit::AtOnce);
    placeOk(5940);
    Illustration = illustration(QStringLiteral("Illustration"), kCentredFrame,
                                WordMarks::stem(line().payload));
    const QStringList words = shortened(line().payload).split(u' ');
    // All ten boxes are made and wired, and those without a word simply stay hidden.
    for (int i = 0; i < kBoxes; ++i) {
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {0, kBoxTop, kDesignBox.width(), kDesignBox.height()});
        boxes[i]->hide();
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { choose(i); });
    }
    QList<bool> right;
    for (int i = 0; i < words.size(); ++i) {
        // An empty word, from a doubled space, is kept as well, so that the indexes stay in line;
        // its box is not shown.
        words_.append(WordMarks::withoutBrackets(words.at(i)));
        // Each marked word is one the child must show.
        right.append(words.at(i).startsWith(u'['));
        if (!words.at(i).isEmpty()) {
            RichTextBox *box = boxes[i];
            box->setBorder(true);
            box->show();
            box->setProperty("Tag", right.last() ? QStringLiteral("1") : QString());
        }
    }
    // A row wider than the window is written smaller until it fits, spacing and all.
    while (rowWidth(sizes_.points) > kInnerSize.width() - 2 * kEdge && sizes_.points > 8) {
        sizes_.points -= 1;
        // The masked size keeps the design's ratio of 24 to 36: at 30 points it is 24 x 30 / 36 =
        // 20. Starting from the design sizes each time keeps rounding from building up.
        sizes_.maskedPoints = kDesignSizes.maskedPoints * sizes_.points / kDesignSizes.points;
    }
    const QList<int> widths = boxWidths(sizes_.points);
    // Centred as the design does, as if each box, the last too, had its gap behind it.
    int left = (kInnerSize.width() - rowWidth(sizes_.points) - kGap) / 2;
    for (int i = 0; i < words.size(); ++i) {
        TwipsStage::program().place(boxes[i], {left, kBoxTop, widths.at(i), kDesignBox.height()});
        left += widths.at(i) + kGap;
    }
    // Only the boxes that stand for a word are passed on, one for each flag in right.
    setChoices({boxes.begin(), boxes.begin() + words.size()}, right, ChoiceModel::Rule::RightBoxes);
    writeWords(line().display);
    focusSink();
}

QList<int> E5_montrer::boxWidths(double points) const {
    QList<int> widths;
    for (const QString &word : words_) {
        const QString letters = WordMarks::letters(word);
        // The wider of the two fonts counts, so a change of font after the answer needs no new
        // layout. An empty word takes the design's width and leaves a hole in the row.
        widths.append(
            word.isEmpty()
                ? kDesignBox.width()
                : std::max(RichTextBox::widthFor(letters, QStringLiteral("Arial"), points),
                           RichTextBox::widthFor(letters, QStringLiteral("habits"), points)));
    }
    return widths;
}

int E5_montrer::rowWidth(double points) const {
    const QList<int> widths = boxWidths(points);
    // The gaps lie between the boxes only: three boxes of 900 take 2700 + 200 = 2900 twips.
    return std::accumulate(widths.begin(), widths.end(), 0) + int(widths.size() - 1) * kGap;
}

void E5_montrer::writeWords(LessonLine::Display display) {
    for (int i = 0; i < words_.size(); ++i) {
        // The box of an empty word is hidden and gets no text.
        if (!words_.at(i).isEmpty()) {
            writeWord(boxes[i], words_.at(i), display, sizes_);
        }
    }
}

void E5_montrer::afterRight() {
    if (line().display != LessonLine::Display::Plain) {
        writeWords(LessonLine::Display::Plain);
    }
}
