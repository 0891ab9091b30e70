/*
 * Lays out two or three pictures with a drop zone under each and their words below, and lets the
 * child match them by clicks. The word, zone and picture of one index belong together; only the
 * pictures' places are shuffled. A click on a word or a zone goes to the match model first, then
 * refresh() redraws positions, arrows and the answer button from it. A press on the answer button
 * goes through showPress(), which can come back to showCleared() or showJudged().
 */
#include "r1_mots_vers_images.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "picturebox.h"
#include "randomsource.h"
#include "richtextbox.h"
#include "services.h"
#include "twipsstage.h"
#include "wordhelpers.h"
#include "wordmarks.h"

#include <QLabel>

namespace {

constexpr int kFrameTop = 1080;
// A box is wider than a picture's frame, so a zone starts 397 twips left of its frame. With three
// pictures the zones still keep apart: the first ends at 4398 and the second starts at 4980.
constexpr QSize kBox{3795, 735};
constexpr int kZoneTop = 4260;
constexpr int kHomeTop = 5940;
constexpr int kGap = 100;
constexpr WordSizes kSizes{28, 18, BracedLetters::Red};
// The arrow of the symbol font, shown in every zone once a word is picked.
const QString kArrow = QStringLiteral("\u00E8");

} // namespace

// An empty result accepts the line. The constructor has places for two or three pictures only, so
// the count must stay within these limits.
QString R1_mots_vers_images::refusal(const LessonLine &line) {
    if (const QString option = line.wordOptionRefusal(); !option.isEmpty()) {
        return option;
    }
    const qsizetype words = line.words().size();
    if (words < 2) {
        return QStringLiteral("Il faut au moins deux mots pour les mélanger.");
    }
    if (words > kWords) {
        return QStringLiteral("Il y a plus de trois mots : l'écran n'a que trois images.");
    }
    return {};
}

QStringList R1_mots_vers_images::pictureStems(const LessonLine &line) {
    return WordMarks::stems(line.words());
}

R1_mots_vers_images::R1_mots_vers_images(TilvanoContext &context, QWidget *parent)
    : ExerciseScreen(context, QStringLiteral("R1_mots_vers_images"), parent) {
    const QStringList words = line().words();
    const int count = static_cast<int>(words.size());
    const int inner = kInnerSize.width();
    // The pictures in a shuffled order, never the words' own.
    const QList<int> order = PermutationAleatoire(count - 1, Services::random());
    QList<int> frameLefts(count);
    const QList<int> places = count == 2
                                  ? QList<int>{inner / 3 - kFrame / 2, 2 * inner / 3 - kFrame / 2}
                                  : QList<int>{1000, centredLeft(kFrame), inner - kFrame - 1000};
    for (int k = 0; k < count; ++k) {
        // Turns the order from place-to-word into word-to-place: with the order 2, 0, 1, the
        // picture of word 2 goes to 1000, that of word 0 to 5377 and that of word 1 to 9755.
        frameLefts[order.at(k)] = places.at(k);
    }
    TextLook zoneLook;
    zoneLook.family = QStringLiteral("Wingdings");
    zoneLook.points = 27.75;
    zoneLook.colour = QColor(128, 255, 255);
    // The gap after the last box is taken off again: three boxes start at (13755 - 3 * 3895 + 100)
    // / 2 = 1085, which leaves 1085 on the right as well.
    int homeLeft = (inner - count * (kBox.width() + kGap) + kGap) / 2;
    for (int i = 0; i < kWords; ++i) {
        const int zoneLeft = i < count ? frameLefts.at(i) + (kFrame - kBox.width()) / 2 : 0;
        Dest[i] = DesignControls::label(this, DesignControls::arrayName(QStringLiteral("Dest"), i),
                                        {{zoneLeft, kZoneTop}, kBox}, QString(), zoneLook);
        Dest[i]->setVisible(i < count);
        // The arrow in light cyan, the zone's border in black.
        Dest[i]->setFrameShape(QFrame::NoFrame);
        Dest[i]->setStyleSheet(
            QStringLiteral("border: 1px solid black; color: %1; background: white;")
                .arg(zoneLook.colour.name()));
        connect(Dest[i], &ClickLabel::clicked, this, [this, i] { clickZone(i); });
        boxes[i] = wordBox(DesignControls::arrayName(QStringLiteral("RichTextBox"), i),
                           {{homeLeft, kHomeTop}, kBox});
        boxes[i]->setVisible(i < count);
        connect(boxes[i], &RichTextBox::clicked, this, [this, i] { clickWord(i); });
        homes_.append({homeLeft, kHomeTop});
        homeLeft += kBox.width() + kGap;
    }
    for (int i = 0; i < count; ++i) {
        Illustration[i] = illustration(DesignControls::arrayName(QStringLiteral("Illustration"), i),
                                       {frameLefts.at(i), kFrameTop, kFrame, kFrame},
                                       WordMarks::stem(words.at(i)));
        writeWord(boxes[i], WordMarks::shown(words.at(i)), line().display, kSizes);
    }
    // The model learns only the count, so a right match has to be a zone with the word's own
    // index.
    model_ = MatchModel(count);
    connect(Btn_Ok, &ClickLabel::clicked, this, &R1_mots_vers_images::clickOk);
    focusSink();
}

void R1_mots_vers_images::refresh() {
    for (int i = 0; i < model_.words(); ++i) {
        // A negative zone means that the word lies in none, and its box goes back to its home
        // place.
        const int zone = model_.zoneOf(i);
        TwipsStage::program().move(boxes[i], zone < 0 ? homes_.at(i)
                                                      : TwipsStage::twipsOf(Dest[zone]).topLeft());
        DesignControls::setCaption(Dest[i], model_.showsArrows() ? kArrow : QString());
    }
    offer(model_.button());
    focusSink();
}

void R1_mots_vers_images::clickWord(int word) {
    model_.clickWord(word);
    for (int i = 0; i < model_.words(); ++i) {
        // The word picked is framed until it is dropped.
        boxes[i]->setBorder(i == model_.chosen());
    }
    refresh();
}

void R1_mots_vers_images::clickZone(int zone) {
    // Read before the model takes the click, because a drop ends the pick and the box to unframe
    // would no longer be known.
    const int chosen = model_.chosen();
    model_.clickZone(zone);
    if (chosen >= 0) {
        boxes[chosen]->setBorder(false);
        // Qt stacks later siblings above earlier ones, so without this the box of word 0 would
        // vanish behind the white zone 2, which was made after it.
        boxes[chosen]->raise();
    }
    refresh();
}

void R1_mots_vers_images::clickOk() {
    // The press has its own statement so that button() is read after it; as two arguments of one
    // call, their order would not be fixed.
    const ChoiceModel::Press press = model_.press();
    showPress(press, model_.button());
}

void R1_mots_vers_images::showCleared() {
    for (RichTextBox *box : boxes) {
        box->setBorder(false);
    }
    // The press has already changed the model, so the boxes only need to be moved to where it now
    // has them.
    refresh();
}

void R1_mots_vers_images::showJudged(bool right) {
    Q_UNUSED(right);
    refresh();
}

QList<ScreenClick> R1_mots_vers_images::clicksOf(const QList<std::pair<int, int>> &drops) const {
    QList<ScreenClick> clicks;
    // Each drop takes two clicks, the word before the zone: the pairs (0, 1) and (1, 0) give box
    // 0, zone 1, box 1, zone 0.
    for (const auto &[word, zone] : drops) {
        clicks.append(boxes[word]);
        clicks.append(Dest[zone]);
    }
    return clicks;
}

QList<ScreenClick> R1_mots_vers_images::rightAnswer() const {
    return clicksOf(model_.rightDrops());
}

QList<ScreenClick> R1_mots_vers_images::wrongAnswer() const {
    return clicksOf(model_.wrongDrops());
}
