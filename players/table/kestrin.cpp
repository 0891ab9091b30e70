/*
 * Drives a table screen with one set of widgets, created in the constructor and reused by the
 * screens. showItems places them and builds model_; startScreen then presents the first item, so
 * it must come after showItems: a default model has an empty queue and would end the screen at
 * once. Clicks on a cell or on the bin go to model_, whose answer decides the sound and whether
 * the item settles or vanishes. A right answer chains the next presentation behind its sound,
 * until the queue is empty and endScreen passes the counters to TermineEcran.
 */
#include "kestrin.h"

#include "blinker.h"
#include "clicklabel.h"
#include "designcontrols.h"
#include "pictures.h"
#include "playerstate.h"
#include "seriesresult.h"
#include "services.h"
#include "twipsstage.h"

namespace {

PlayerDesign kestrinDesign() {
    return {QStringLiteral("Kestrin"),
            QStringLiteral("Pointe les éléments"),
            {5670, 1980, 645, 465},
            {6750, 1710, 645, 465},
            true,
            {},
            {QStringLiteral("appphoto.wav"), QStringLiteral("wiipp.wav"),
             QStringLiteral("loupe.wav"), QStringLiteral("plouf.wav")}};
}

} // namespace

Kestrin::Kestrin(PlayerState &state, Chooser chooser, QWidget *parent)
    : ExercisePlayer(state, kestrinDesign(), std::move(chooser), parent) {
    connect(Support_Fond, &ClickLabel::clicked, this, &Kestrin::clickBeside);
    const TwipsStage &stage = TwipsStage::program();
    Origine = new QLabel(Support_Fond);
    Origine->setObjectName(QStringLiteral("Origine"));
    stage.place(Origine, {2400, 360, 975, 915});
    Origine->hide();
    const QCursor pointing = Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE"));
    // Slot 0 of both arrays stays null, so that k is the model's own item number, where 0 means
    // none.
    for (int k = 1; k <= kItems; ++k) {
        Destination[k] = new ClickLabel(Support_Fond);
        Destination[k]->setObjectName(DesignControls::arrayName(QStringLiteral("Destination"), k));
        Destination[k]->setAttribute(Qt::WA_TranslucentBackground);
        Destination[k]->setCursor(pointing);
        Destination[k]->hide();
        connect(Destination[k], &ClickLabel::clicked, this, [this, k] { clickCell(k); });
    }
    // A second loop, so that the items are created after the cells and stand above them.
    for (int k = 1; k <= kItems; ++k) {
        // The items take no click: a click reaches the cell or the table beneath.
        vue[k] = new QLabel(Support_Fond);
        vue[k]->setObjectName(DesignControls::arrayName(QStringLiteral("vue"), k));
        vue[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
        vue[k]->setScaledContents(true);
        vue[k]->hide();
    }
    poubelle = new ClickLabel(Support_Fond);
    poubelle->setObjectName(QStringLiteral("poubelle"));
    poubelle->setScaledContents(true);
    poubelle->setCursor(pointing);
    stage.place(poubelle, {4260, 420, 1215, 1155});
    poubelle->hide();
    connect(poubelle, &ClickLabel::clicked, this, &Kestrin::clickBin);
    Minuterie = new Blinker(this);
    raiseFrame();
}

void Kestrin::clearItems() {
    // Without the stop, a later tick could make a hidden item visible again.
    Minuterie->stop();
    poubelle->clear();
    poubelle->hide();
    for (int k = 1; k <= kItems; ++k) {
        vue[k]->hide();
        Destination[k]->hide();
    }
    // An empty model presents nothing, so cell and bin clicks are ignored until showItems builds
    // the next one.
    model_ = TableModel();
}

void Kestrin::showBin(const char *picture) {
    poubelle->setPixmap(QPixmap::fromImage(readPicture(state().ressource(QLatin1String(picture)))));
}

QStringList Kestrin::itemPictures(int number) {
    QStringList pictures;
    // The kinds are not filtered: the picture of an item that is not shown is listed too.
    for (const TableItem &item : exercise_.screens[static_cast<std::size_t>(number)].items) {
        pictures.append(item.picture);
    }
    return pictures;
}

void Kestrin::showItems() {
    const TableScreen &current = shown();
    const TwipsStage &stage = TwipsStage::program();
    if (!current.origine.isEmpty()) {
        stage.place(Origine, ExerciseScreens::rectangle(current.origine));
    }
    if (!current.poubelle.isEmpty()) {
        stage.place(poubelle, ExerciseScreens::rectangle(current.poubelle));
    }
    // Read once Origine is in its final place. Origine stays hidden and serves only as the
    // position where items to place appear.
    const QPoint presentation = TwipsStage::twipsOf(Origine).topLeft();
    // TableScreen::read keeps at most kMostItems items, so k stays within both arrays.
    for (int k = 1; k <= current.items.size(); ++k) {
        const TableItem &item = current.items.at(k - 1);
        const QImage picture = readPicture(state().partie(item.picture));
        // Cells are in twips, so the size in pixels is brought to the same unit.
        const QSize size = picture.size() * TwipsStage::kTwipsPerPixel;
        vue[k]->setPixmap(QPixmap::fromImage(picture));
        switch (item.kind) {
        case TableItem::Kind::Model:
            stage.place(vue[k], QRect(item.cell, size));
            vue[k]->show();
            break;
        // The bin appears only on a screen that has a decoy. The decoy itself is placed but stays
        // hidden until its turn, as an Image item does.
        case TableItem::Kind::Decoy:
            stage.place(vue[k], QRect(presentation, size));
            showBin("POUB_F.BMP");
            poubelle->show();
            break;
        case TableItem::Kind::Image:
            // A clickable area over the drawn cell, as large as the item.
            stage.place(Destination[k], QRect(item.cell, size));
            Destination[k]->show();
            stage.place(vue[k], QRect(presentation, size));
            break;
        case TableItem::Kind::Other:
            break;
        }
    }
    model_ = TableModel(current.items, Services::random());
    for (int k = 1; k <= kItems; ++k) {
        vue[k]->raise();
    }
    poubelle->raise();
}

void Kestrin::startScreen() {
    PresenteSuivant();
}

void Kestrin::PresenteSuivant() {
    if (!model_.next()) {
        endScreen();
        return;
    }
    // The item shows at once at the presentation place, then blinks every 500 ms:
    // the child never answers an item not yet seen.
    QLabel *item = vue[model_.presented()];
    item->show();
    // The label is captured instead of being looked up at each tick, because presented() falls to
    // 0 on a right answer and vue[0] is null.
    Minuterie->start(500, -1, [item](bool on) { item->setVisible(on); });
}

void Kestrin::clickCell(int item) {
    // Asked once per click, because the answer also changes the model. With item 4 presented, a
    // click on cell 7 counts an error and item 4 goes on blinking; a click on cell 4 settles it.
    switch (model_.cell(item)) {
    case TableModel::Answer::Ignored:
        return;
    case TableModel::Answer::Wrong:
        play(state().ressource(QStringLiteral("loupe.wav")));
        return;
    case TableModel::Answer::Right:
        // Stopped before the item is shown for good, or the next tick could hide it in its cell.
        Minuterie->stop();
        TwipsStage::program().move(vue[item], TwipsStage::twipsOf(Destination[item]).topLeft());
        vue[item]->show();
        // Once the cell is hidden, a later click there passes through the item to the table and
        // counts as a click beside.
        Destination[item]->hide();
        // The next item comes once the sound has played; clicks wait meanwhile.
        playToEnd(state().ressource(QStringLiteral("appphoto.wav")));
        flow().then([this] { PresenteSuivant(); });
        return;
    }
}

void Kestrin::clickBin() {
    // Read before bin(), which resets the presented item to 0 on a right answer.
    const int item = model_.presented();
    switch (model_.bin()) {
    case TableModel::Answer::Ignored:
        return;
    case TableModel::Answer::Wrong:
        play(state().ressource(QStringLiteral("loupe.wav")));
        return;
    case TableModel::Answer::Right:
        Minuterie->stop();
        vue[item]->hide();
        showBin("POUB_O.BMP");
        playToEnd(state().ressource(QStringLiteral("wiipp.wav")));
        // The bin keeps its other picture until the sound has played, and gets the usual one back
        // before the next item appears.
        flow().then([this] {
            showBin("POUB_F.BMP");
            PresenteSuivant();
        });
        return;
    }
}

void Kestrin::clickBeside() {
    play(state().ressource(QStringLiteral("plouf.wav")));
    // Counted apart from the errors, and even while no item is presented.
    model_.clickBeside();
}

void Kestrin::endScreen() {
    TermineEcran(
        SeriesResult::of(currentScreen(), model_.items(), model_.errors(), model_.outsideClicks()),
        30, Pause::Always);
}
