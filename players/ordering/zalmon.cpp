/*
 * Plays an ordering screen by keeping the picture labels in step with a SequenceModel. showItems
 * loads the pictures and gives the model its items; a click then goes to the model first, and
 * placeItems moves the labels to match. When the row is full, a chain of delayed steps verifies
 * it, blinks the right items, and either sends the wrong ones back or ends the screen. The labels
 * are built once and reused from screen to screen, with label k showing item k.
 */
#include "zalmon.h"

#include "clicklabel.h"
#include "designcontrols.h"
#include "pictures.h"
#include "playerstate.h"
#include "seriesresult.h"
#include "services.h"
#include "twipsstage.h"

namespace {

PlayerDesign zalmonDesign() {
    return {QStringLiteral("Zalmon"),
            QStringLiteral("Pointe les éléments"),
            {5670, 1980, 645, 465},
            {6750, 1710, 645, 465},
            true,
            {},
            {QStringLiteral("pointe.wav"), QStringLiteral("annule.wav"),
             QStringLiteral("trouve.wav"), QStringLiteral("loupe.wav"),
             QStringLiteral("plouf.wav")}};
}

} // namespace

Zalmon::Zalmon(PlayerState &state, Chooser chooser, QWidget *parent)
    : ExercisePlayer(state, zalmonDesign(), std::move(chooser), parent) {
    connect(Support_Fond, &ClickLabel::clicked, this, &Zalmon::clickBeside);
    // Labels are numbered from 1 like the model's items, so vue[0] stays null. All 26 exist from
    // the start, hidden until a screen needs them.
    for (int k = 1; k <= kItems; ++k) {
        vue[k] = new ClickLabel(Support_Fond);
        vue[k]->setObjectName(DesignControls::arrayName(QStringLiteral("vue"), k));
        vue[k]->setScaledContents(true);
        vue[k]->hide();
        connect(vue[k], &ClickLabel::clicked, this, [this, k] { clickItem(k); });
    }
    // Comes after the labels, since a new child widget is stacked above its earlier siblings.
    raiseFrame();
}

void Zalmon::clearItems() {
    for (int k = 1; k <= kItems; ++k) {
        vue[k]->hide();
        vue[k]->clear();
        vue[k]->setCursor(Qt::ArrowCursor);
    }
    // An empty model drops the row and the counters of the last screen.
    model_ = SequenceModel();
}

QStringList Zalmon::itemPictures(int number) {
    QStringList pictures;
    for (const SequenceItem &item : exercise_.screens[static_cast<std::size_t>(number)].items) {
        pictures.append(item.picture);
    }
    return pictures;
}

void Zalmon::showItems() {
    const SequenceScreen &current = shown();
    const TwipsStage &stage = TwipsStage::program();
    const QCursor pointing = Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE"));
    for (int k = 1; k <= current.items.size(); ++k) {
        const SequenceItem &item = current.items.at(k - 1);
        const QImage picture = readPicture(state().partie(item.picture));
        vue[k]->setPixmap(QPixmap::fromImage(picture));
        // Sized to its picture, 15 twips a pixel.
        stage.place(vue[k], QRect(QPoint(), picture.size() * TwipsStage::kTwipsPerPixel));
        vue[k]->setCursor(item.kind == SequenceItem::Kind::Fixed ? QCursor(Qt::ArrowCursor)
                                                                 : pointing);
        vue[k]->show();
    }
    // The model must be set before placeItems, which takes both the number of items and their
    // slots from it.
    model_ = SequenceModel(current.items);
    placeItems();
}

void Zalmon::placeItems() {
    const SequenceScreen &current = shown();
    for (int k = 1; k <= model_.count(); ++k) {
        const SequenceItem &item = current.items.at(k - 1);
        const int slot = model_.slotOf(k);
        // A slot is where the item of the same number belongs: item 3 lying in slot 1 is shown at
        // the place of item 1.
        const QPoint place = item.kind != SequenceItem::Kind::ToOrder ? item.place
                             : slot > 0 ? current.items.at(slot - 1).place
                                        : item.start;
        TwipsStage::program().move(vue[k], place);
    }
}

void Zalmon::clickItem(int item) {
    switch (model_.click(item)) {
    case SequenceModel::Click::Outside:
        play(state().ressource(QStringLiteral("plouf.wav")));
        break;
    case SequenceModel::Click::Decoy:
        play(state().ressource(QStringLiteral("loupe.wav")));
        break;
    case SequenceModel::Click::Placed:
        play(state().ressource(QStringLiteral("pointe.wav")));
        // A placed item comes to the front, so that the labels it overlaps do not hide it.
        vue[item]->raise();
        break;
    case SequenceModel::Click::NoFreeSlot:
        break;
    case SequenceModel::Click::TakenBack:
        play(state().ressource(QStringLiteral("annule.wav")));
        break;
    }
    // One click can move several items, as taking one back also frees the later slots, so all of
    // them are placed again.
    placeItems();
    VerifieEcran();
}

void Zalmon::clickBeside() {
    play(state().ressource(QStringLiteral("plouf.wav")));
    model_.clickBeside();
}

void Zalmon::VerifieEcran() {
    if (!model_.isFull()) {
        return;
    }
    // From the full row to the next screen the child's clicks are held back: the
    // row is verified once, on the screen it was filled on.
    flow().wait(20).then([this] {
        // verify() changes the model: a wrong slot and those after it are already empty when it
        // returns. The slots in rightSlots come before it and keep their items, so itemIn() below
        // gives a real label.
        const SequenceModel::Check check = model_.verify();
        for (const int slot : check.rightSlots) {
            QWidget *item = vue[model_.itemIn(slot)];
            flow().then([this] { play(state().ressource(QStringLiteral("trouve.wav"))); });
            // Four toggles hide, show, hide and show the item; an even number is needed to leave
            // it visible.
            for (int blink = 0; blink < 4; ++blink) {
                flow().then([item] { item->setVisible(!item->isVisible()); }).wait(4);
            }
        }
        // Queued behind the blinks, so the wrong items stay in the row until then although the
        // model has already freed them.
        flow().then([this, check] {
            if (check.wrongSlot > 0) {
                play(state().ressource(QStringLiteral("loupe.wav")));
                placeItems();
            } else {
                endScreen();
            }
        });
    });
}

void Zalmon::endScreen() {
    const SequenceScreen &current = shown();
    for (int k = 1; k <= model_.count(); ++k) {
        if (current.items.at(k - 1).kind == SequenceItem::Kind::Decoy) {
            vue[k]->hide();
        }
    }
    // The score is read from the model when this step runs, so the model must still hold this
    // screen's counters.
    flow().wait(20).then([this] {
        TermineEcran(SeriesResult::of(currentScreen(), model_.toOrder(), model_.errors(),
                                      model_.outsideClicks()),
                     20, Pause::BeforeNextScreen);
    });
}
