/*
 * Plays the linking screens: clicks on items go to a LinkingModel, and its answer decides the
 * sound, the blinking and the line drawn. For each screen showItems places the items, PrepareZones
 * shapes them and sets the lines between them, and a fresh model takes over from the last one.
 * When a link completes the screen, the model's counts are scored and passed to TermineEcran. The
 * controls are made once and reused, so whatever a screen changes on them must be reset by
 * clearItems or set again by shapeItem.
 */
#include "brindel.h"

#include "blinker.h"
#include "clicklabel.h"
#include "designcontrols.h"
#include "handoff.h"
#include "linkline.h"
#include "palette.h"
#include "pictures.h"
#include "playerstate.h"
#include "services.h"
#include "soundchannel.h"
#include "symbolglyphs.h"
#include "twipsstage.h"

#include <QCloseEvent>

namespace {

// The Wingdings character of a dot. shapeItem also compares captions with it, to recognise one
// left over from a dot.
const QString kDot = QStringLiteral("l");

// The values go by position, so they must follow the order of PlayerDesign's fields. The four
// sounds are those that clickItem and clickBeside play; one added there belongs here too, to be
// made ready with the screen.
PlayerDesign brindelDesign() {
    return {QStringLiteral("Brindel"),
            QStringLiteral("Relie les éléments"),
            {8280, 180, 555, 555},
            {9000, 30, 555, 555},
            false,
            {},
            {QStringLiteral("pointe.wav"), QStringLiteral("trouve.wav"),
             QStringLiteral("loupe.wav"), QStringLiteral("plouf.wav")}};
}

} // namespace

Brindel::Brindel(PlayerState &state, Chooser chooser, QWidget *parent)
    : ExercisePlayer(state, brindelDesign(), std::move(chooser), parent) {
    connect(Support_Fond, &ClickLabel::clicked, this, &Brindel::clickBeside);
    // Slot 0 of each array stays null, so that an index is the pair number the model uses.
    for (int i = 1; i <= kPairs; ++i) {
        lien[i] = new LinkLine(Support_Fond);
        lien[i]->setObjectName(DesignControls::arrayName(QStringLiteral("lien"), i));
        for (const LinkingModel::Side side :
             {LinkingModel::Side::Left, LinkingModel::Side::Right}) {
            auto *item = new ClickLabel(Support_Fond);
            const bool left = side == LinkingModel::Side::Left;
            item->setObjectName(DesignControls::arrayName(
                left ? QStringLiteral("boutonG") : QStringLiteral("boutonD"), i));
            item->setAlignment(Qt::AlignCenter);
            item->hide();
            // The side and number are captured by value, since the loop variables are gone when a
            // click comes.
            connect(item, &ClickLabel::clicked, this, [this, side, i] { clickItem(side, i); });
            (left ? boutonG : boutonD)[i] = item;
        }
    }
    Minuterie_clign = new Blinker(this);
    // The instruction and the zones of the frame lie over the items.
    raiseFrame();
}

// Goes through all the slots, not just the pairs of the screen, as the next screen may have fewer.
// The blinker stops first, or a later tick could restyle an item just reset. The cursor is set
// again because a linked pair was given the arrow.
void Brindel::clearItems() {
    Minuterie_clign->stop();
    const QCursor pointing = Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE"));
    for (int i = 1; i <= kPairs; ++i) {
        for (ClickLabel *item : {boutonG[i], boutonD[i]}) {
            item->hide();
            item->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
            item->setCursor(pointing);
        }
        lien[i]->hide();
    }
}

// The places come first because PrepareZones reads them back from the controls. Only right-hand
// captions come from the exercise; an empty one leaves the caption of an earlier screen for
// shapeItem to keep or replace.
void Brindel::showItems() {
    const LinkingScreen &current = shown();
    for (int i = 1; i <= current.pairs.size(); ++i) {
        const LinkingPair &pair = current.pairs.at(i - 1);
        PlaceZone(boutonG[i], pair.gauche);
        PlaceZone(boutonD[i], pair.droite);
        if (!pair.texte.isEmpty()) {
            captions_[static_cast<std::size_t>(LinkingModel::Side::Right)][i] = pair.texte;
        }
    }
    PrepareZones();
    model_ = LinkingModel(static_cast<int>(current.pairs.size()));
}

void Brindel::PrepareZones() {
    const LinkingScreen &current = shown();
    const QColor colour = Palette::couleur(current.couleur);
    for (int i = 1; i <= current.pairs.size(); ++i) {
        const LinkingItems items = linkingItems(current.typeZone);
        shapeItem(LinkingModel::Side::Left, items.left, i);
        shapeItem(LinkingModel::Side::Right, items.right, i);
        for (ClickLabel *item : {boutonG[i], boutonD[i]}) {
            // Items left without text have their place adjusted by zonePlace. This must follow
            // shapeItem, which sets the text.
            if (item->text().isEmpty()) {
                TwipsStage::program().place(item, zonePlace(TwipsStage::twipsOf(item)));
            }
            item->show();
            item->raise();
        }
        // The ends are worked out from the final places of both items, so this comes after any
        // resizing. A thickness of 0 or less becomes 1. The line then stays hidden until its pair
        // is linked.
        lien[i]->setLine(linkEnds(TwipsStage::twipsOf(boutonG[i]), items.left == LinkingItem::Dot,
                                  TwipsStage::twipsOf(boutonD[i]), items.right == LinkingItem::Dot),
                         colour, std::max(1, current.epaisseurLien));
        lien[i]->hide();
    }
}

ClickLabel *Brindel::item(LinkingModel::Side side, int pair) const {
    return (side == LinkingModel::Side::Left ? boutonG : boutonD)[pair];
}

// Settles the caption, font, style and, for some kinds, the size of one item. The style is stored
// as well as applied, so that showAll and blink can put it back.
void Brindel::shapeItem(LinkingModel::Side side, LinkingItem kind, int pair) {
    const LinkingScreen &current = shown();
    const TwipsStage &stage = TwipsStage::program();
    const double points =
        current.taillePolice > 0 ? current.taillePolice : LinkingExercise::kDesignPoints;
    ClickLabel *shaped = item(side, pair);
    QString &caption = captions_[static_cast<std::size_t>(side)][pair];
    QString family = QStringLiteral("Arial");
    double size = points;
    bool border = true;
    QString background = QStringLiteral("transparent");
    switch (kind) {
    case LinkingItem::Zone:
    case LinkingItem::BorderedZone:
        // Clearing the caption also forgets it for later screens: a label shown next in this slot
        // without a text of its own gets the numbered one.
        caption.clear();
        family = QStringLiteral("Times New Roman");
        border = kind == LinkingItem::BorderedZone || current.bordure == 1;
        break;
    case LinkingItem::Dot:
        caption = kDot;
        family = SymbolGlyphs::family(QStringLiteral("Wingdings"));
        // Dots are drawn half as large again as text: 12 points give 18.
        size = points * 1.5;
        border = false;
        break;
    case LinkingItem::Label:
        // A label with nothing to say, or still holding a dot's character, gets a numbered
        // caption: pair 3 reads "Etiquette 3".
        if (caption.isEmpty() || caption == kDot) {
            caption = QStringLiteral("Etiquette %1").arg(pair);
        }
        border = current.bordure == 1;
        // A value of 1 paints the label in etiquetteCouleur; with any other the picture shows
        // through.
        if (current.etiquetteTransparente == 1) {
            background = Palette::couleur(current.etiquetteCouleur).name();
        }
        break;
    // Keeps the caption as it stands, in Arial and with a border whatever bordure says.
    case LinkingItem::Plain:
        break;
    }
    styles_[static_cast<std::size_t>(side)][pair] =
        QStringLiteral("color: %1; background: %2; border: %3;")
            .arg(Palette::couleur(current.couleur).name(), background,
                 border ? QStringLiteral("1px solid black") : QStringLiteral("none"));
    shaped->setStyleSheet(styles_[static_cast<std::size_t>(side)][pair]);
    shaped->setFont(stage.font(family, size, true));
    // The glyph text goes to the control only; captions_ keeps the plain character, so the
    // comparison with kDot still holds on later screens.
    shaped->setText(kind == LinkingItem::Dot
                        ? SymbolGlyphs::text(QStringLiteral("Wingdings"), kDot.at(0))
                        : caption);
    // Kinds that do not take their size from the exercise are fitted to their text. The size hint
    // depends on the style, font and text, so it is read after all three are set; the corner stays
    // where it was.
    if (!takesPlaceSize(kind)) {
        const QSize text = shaped->sizeHint();
        QRect place = TwipsStage::twipsOf(shaped);
        place.setSize(QSize(stage.toTwips(QPoint(text.width(), text.height())).x(),
                            stage.toTwips(QPoint(text.width(), text.height())).y()));
        stage.place(shaped, place);
    }
}

// The blinking may stop while an item is faded out, so stopping it is not enough: each item gets
// its stored style back.
void Brindel::showAll() {
    Minuterie_clign->stop();
    for (int i = 1; i <= model_.pairs(); ++i) {
        for (const LinkingModel::Side side :
             {LinkingModel::Side::Left, LinkingModel::Side::Right}) {
            item(side, i)->setStyleSheet(styles_[static_cast<std::size_t>(side)][i]);
        }
    }
}

void Brindel::blink(bool on) {
    // A blinking item fades out and back; it stays where it is, and can be clicked.
    for (const LinkingModel::Side side : {LinkingModel::Side::Left, LinkingModel::Side::Right}) {
        const int pair = model_.selected(side);
        // A selected pair of 0 means that nothing is picked on that side.
        if (pair > 0) {
            item(side, pair)
                ->setStyleSheet(on ? styles_[static_cast<std::size_t>(side)][pair]
                                   : QStringLiteral("color: transparent; background: transparent; "
                                                    "border: 1px solid transparent;"));
        }
    }
}

// The items are restored before the model takes the click, so a wrong or linking click leaves none
// faded; only a pick starts the blinking again.
void Brindel::clickItem(LinkingModel::Side side, int pair) {
    showAll();
    switch (model_.click(side, pair)) {
    case LinkingModel::Click::AlreadyLinked:
        play(state().ressource(QStringLiteral("plouf.wav")));
        return;
    case LinkingModel::Click::Picked:
        play(state().ressource(QStringLiteral("pointe.wav")));
        Minuterie_clign->start(200, -1, [this](bool on) { blink(on); });
        return;
    case LinkingModel::Click::Wrong:
        play(state().ressource(QStringLiteral("loupe.wav")));
        return;
    case LinkingModel::Click::Linked:
        play(state().ressource(QStringLiteral("trouve.wav")));
        // Partners share one pair number, so the number of the item clicked last also finds its
        // partner and their line.
        lien[pair]->show();
        lien[pair]->raise();
        // The arrow shows that the pair is finished; a further click on it only gets the plouf.wav
        // sound.
        boutonG[pair]->setCursor(Qt::ArrowCursor);
        boutonD[pair]->setCursor(Qt::ArrowCursor);
        VerifieEcran();
        return;
    }
}

// The blinking is left alone here, unlike in clickItem. The model is told because the score takes
// the outside clicks into account.
void Brindel::clickBeside() {
    play(state().ressource(QStringLiteral("plouf.wav")));
    model_.clickBeside();
}

// Called after each link, the one click that can complete a screen. The counts are read now
// because the next showItems replaces the model.
void Brindel::VerifieEcran() {
    if (!model_.isDone()) {
        return;
    }
    TermineEcran(scoreLinkingScreen(currentScreen(), model_.errors(), model_.links(),
                                    model_.outsideClicks()),
                 30, Pause::Always);
}

void Brindel::closeEvent(QCloseEvent *event) {
    // The answer is written before the base class handles the closing, and the user is told if the
    // writing failed.
    handedOff(Handoff::writeVosk(false));
    PlayerWindow::closeEvent(event);
}
