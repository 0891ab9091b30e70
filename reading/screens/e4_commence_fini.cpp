/*
 * Shows three words under their pictures and has those that open with a bracket picked out. The
 * constructor makes one box for each word and passes the boxes with their right flags to
 * ChoiceScreen. clickBox() stands in between, so that once the answer is right a click on a word
 * leaves the screen. The words first follow the line's display option and are written plain after
 * a right answer.
 */
#include "e4_commence_fini.h"

#include "designcontrols.h"
#include "richtextbox.h"
#include "twipsstage.h"
#include "worddisplay.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QLabel>

namespace {
constexpr QSize kWordBox{3795, 735};
constexpr int kBoxTop = 4980;
constexpr WordSizes kSizes{28, 28};
} // namespace

QString E4_commence_fini::refusal(const LessonLine &line) {
    const QStringList words = line.payload.split(u' ');
    for (int i = 0; i < kWords; ++i) {
        // The size is tested first, so at() never reads past the end. A doubled space makes an
        // empty piece, and a line with one among its first three is refused; words after the third
        // are ignored.
        if (i >= words.size() || RetireBalises(words.at(i)).isEmpty()) {
            return QStringLiteral("Il faut trois mots séparés par une espace.");
        }
    }
    return {};
}

QStringList E4_commence_fini::pictureStems(const LessonLine &line) {
    QStringList stems;
    // A word past the third has no place on the screen, so its picture is not asked for. On a
    // short line mid() just returns what there is.
    for (const QString &word : line.payload.split(u' ').mid(0, kWords)) {
        stems.append(WordMarks::stem(word));
    }
    return stems;
}

E4_commence_fini::E4_commence_fini(TilvanoContext &context, QWidget *parent)
    : ChoiceScreen(context, QStringLiteral("E4_commence_fini"), parent) {
    placeOk(6480);
    const QStringList words = line().payload.split(u' ');
    const std::array<int, kWords> frameLefts = {500, kInnerSize.width() / 2 - kFrame / 2,
                                                kInnerSize.width() - kFrame - 500};
    QList<bool> right;
    for (int i = 0; i < kWords; ++i) {
        // Reading three words without a check relies on refusal() having passed the line.
        const QString &word = words.at(i);
        const QRect frame(frameLefts[i], 1680, kFrame, kFrame);
        Illustration[i] = illustration(DesignControls::arrayName(QStringLiteral("Illustration"), i),
                                       frame, WordMarks::stem(word));
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {frame.left() + (frame.width() - kWordBox.width()) / 2, kBoxTop,
                            kWordBox.width(), kWordBox.height()});
        // A long word takes its third of the screen.
        const int third = kInnerSize.width() / kWords;
        // The room is the word's own third less a margin on each side, so two long neighbours
        // cannot meet: with a width of 12000, the second word may use 4000 + kEdge to 8000 -
        // kEdge.
        boxes[i]->setRoom({i * third + kEdge, kBoxTop, third - 2 * kEdge, kWordBox.height()});
        // Only the words on the screen count: a right word must be one the child can choose.
        right.append(word.startsWith(u'['));
        boxes[i]->setProperty("Tag", right.last());
        words_[i] = WordMarks::shown(word);
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { clickBox(i); });
    }
    setChoices({boxes.begin(), boxes.end()}, right, ChoiceModel::Rule::RightBoxes);
    writeWords(line().display);
    focusSink();
}

void E4_commence_fini::writeWords(LessonLine::Display display) {
    for (int i = 0; i < kWords; ++i) {
        writeWord(boxes[i], words_[i], display, kSizes);
    }
}

void E4_commence_fini::clickBox(int index) {
    // Once the answer is right the boxes act as the button does, so the click must not reach
    // choose().
    if (answerButton() == AnswerButton::GoOn) {
        finish();
        return;
    }
    choose(index);
}

void E4_commence_fini::afterRight() {
    // In the plain display the words already look this way.
    if (line().display != LessonLine::Display::Plain) {
        writeWords(LessonLine::Display::Plain);
    }
}
