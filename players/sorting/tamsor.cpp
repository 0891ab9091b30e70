/*
 * Plays a sorting screen: cuts the photo into cells, shows the model if asked, then brings the
 * pieces one at a time to the origin zone. showItems cuts and places the pictures, and startScreen
 * queues PreparePieces and PieceSuivante behind the model's steps. From there the clicks drive the
 * game: clickPlace and clickBin ask the SortingModel for its answer, and a right one leads back to
 * PieceSuivante until no piece is left and endScreen scores the screen. The cell number is the
 * shared index of vue, Origine, the screen's cells and the model's pieces.
 */
#include "tamsor.h"

#include "blinker.h"
#include "clicklabel.h"
#include "designcontrols.h"
#include "pictures.h"
#include "playerstate.h"
#include "services.h"
#include "soundchannel.h"
#include "twipsstage.h"

#include <cmath>

namespace {

PlayerDesign tamsorDesign() {
    return {QStringLiteral("Tamsor"),
            QStringLiteral("Tamsor"),
            {8640, 0, 480, 480},
            {9120, 0, 480, 480},
            true,
            SortingExercise::noBackground(),
            {QStringLiteral("trouve.wav"), QStringLiteral("loupe.wav"),
             QStringLiteral("annule.wav"), QStringLiteral("plouf.wav"), QStringLiteral("ote.wav"),
             QStringLiteral("fin_saxo.wav")}};
}

} // namespace

Tamsor::Tamsor(PlayerState &state, Chooser chooser, QWidget *parent)
    : ExercisePlayer(state, tamsorDesign(), std::move(chooser), parent),
      blinker_(new Blinker(this)) {
    connect(Support_Fond, &ClickLabel::clicked, this, &Tamsor::clickBeside);
    const QCursor pointing = Pictures::cursor(QStringLiteral("CURSEURDOIGTPOINTE"));
    // Never shown: it only holds the rectangle where PieceSuivante brings the pieces.
    Zone_Origine = new QLabel(Support_Fond);
    Zone_Origine->setObjectName(QStringLiteral("Zone_Origine"));
    Zone_Origine->setAttribute(Qt::WA_TransparentForMouseEvents);
    Zone_Origine->setEnabled(false);
    Zone_Origine->hide();
    for (int i = 0; i < kCells; ++i) {
        Origine[i] = new ClickLabel(Support_Fond);
        Origine[i]->setObjectName(DesignControls::arrayName(QStringLiteral("Origine"), i));
        Origine[i]->setAttribute(Qt::WA_TranslucentBackground);
        Origine[i]->setCursor(pointing);
        Origine[i]->hide();
        connect(Origine[i], &ClickLabel::clicked, this, [this, i] { clickPlace(i); });
    }
    for (int i = 0; i < kCells; ++i) {
        // The pieces take no click: a click goes to the place or the picture under them.
        vue[i] = new QLabel(Support_Fond);
        vue[i]->setObjectName(DesignControls::arrayName(QStringLiteral("vue"), i));
        vue[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        vue[i]->setScaledContents(true);
        vue[i]->hide();
    }
    Zone_Poubelle = new ClickLabel(Support_Fond);
    Zone_Poubelle->setObjectName(QStringLiteral("Zone_Poubelle"));
    Zone_Poubelle->setScaledContents(true);
    Zone_Poubelle->setCursor(pointing);
    Zone_Poubelle->hide();
    connect(Zone_Poubelle, &ClickLabel::clicked, this, &Tamsor::clickBin);
    raiseFrame();
}

void Tamsor::clearItems() {
    blinker_->stop();
    photo_ = QImage();
    for (int i = 0; i < kCells; ++i) {
        vue[i]->hide();
        vue[i]->clear();
        Origine[i]->hide();
    }
    Zone_Poubelle->hide();
    // A zone that the screen does not give stays hidden.
    Zone_expliquer->hide();
    Zone_quitter->hide();
    // Without pieces, the model ignores clicks on the places and the bin until PreparePieces
    // builds the next one.
    model_ = SortingModel();
}

QStringList Tamsor::itemPictures(int number) {
    return {exercise_.screens[static_cast<std::size_t>(number)].photo};
}

void Tamsor::showItems() {
    const SortingScreen &current = shown();
    // Comes first: the bin takes its size from cellTwips_ and its picture from photo_, both set
    // here.
    cutPhoto();
    PlaceZone(Zone_Origine, current.zoneOrigine);
    if (current.hasBin()) {
        TwipsStage::program().place(
            Zone_Poubelle,
            QRect(ExerciseScreens::rectangle(current.zonePoubelle).topLeft(), cellTwips_));
        // The bin starts with the last cell but one, cell 10 of 12, which is also the picture
        // clickBin ends on.
        showBin(current.cellCount() - 2);
        Zone_Poubelle->show();
        Zone_Poubelle->raise();
    }
    if (current.modele) {
        showModel();
    }
}

void Tamsor::startScreen() {
    // After the model, if the screen shows one.
    flow().then([this] {
        PreparePieces();
        PieceSuivante();
    });
}

void Tamsor::cutPhoto() {
    const SortingScreen &current = shown();
    photo_ = readPicture(state().partie(current.photo));
    constexpr int kTwips = TwipsStage::kTwipsPerPixel;
    // A count of 0 would divide by zero here and in cellPicture.
    const int columns = std::max(1, current.columns);
    const int rows = std::max(1, current.rows);
    // At 15 twips to the pixel, a photo 400 pixels wide in 3 columns gives cells of 6000 / 3 =
    // 2000 twips.
    cellTwips_ = QSize(int(std::lround(double(photo_.width()) * kTwips / columns)),
                       int(std::lround(double(photo_.height()) * kTwips / rows)));
    for (int i = 0; i < current.cells.size(); ++i) {
        const SortingCell &cell = current.cells.at(i);
        TwipsStage::program().place(vue[i], QRect(cell.place, cellTwips_));
        vue[i]->setPixmap(QPixmap::fromImage(cellPicture(i)));
    }
}

QImage Tamsor::cellPicture(int cell) const {
    const SortingScreen &current = shown();
    const int columns = std::max(1, current.columns);
    constexpr int kTwips = TwipsStage::kTwipsPerPixel;
    // Cut at c x (cell width + 1), r x (cell height + 1) twips of the photo.
    const int left = (cell % columns) * (cellTwips_.width() + 1) / kTwips;
    const int top = (cell / columns) * (cellTwips_.height() + 1) / kTwips;
    return photo_.copy(left, top, cellTwips_.width() / kTwips, cellTwips_.height() / kTwips);
}

void Tamsor::showBin(int cell) {
    Zone_Poubelle->setPixmap(QPixmap::fromImage(cellPicture(cell)));
}

void Tamsor::showModel() {
    const SortingScreen &current = shown();
    for (int i = 0; i < current.cells.size(); ++i) {
        const CellKind kind = current.cells.at(i).kind;
        vue[i]->setVisible(kind == CellKind::Active || kind == CellKind::Inactive);
    }
    // The model whole, then taken apart piece by piece, a sound each.
    flow().wait(current.cellCount() * 10);
    // The hiding is queued, not done here, so the pieces go in cell order after the wait. The
    // steps run after the loop has ended, hence i captured by value.
    for (int i = 0; i < current.cells.size(); ++i) {
        if (current.cells.at(i).kind == CellKind::Active) {
            flow().then([this, i] { vue[i]->hide(); });
            playToEnd(state().ressource(QStringLiteral("ote.wav")));
        }
    }
}

void Tamsor::PreparePieces() {
    const SortingScreen &current = shown();
    const TwipsStage &stage = TwipsStage::program();
    for (int i = 0; i < current.cells.size(); ++i) {
        vue[i]->hide();
        Origine[i]->hide();
        Origine[i]->setEnabled(false);
        switch (current.cells.at(i).kind) {
        case CellKind::Active:
            // Must come before PieceSuivante moves the piece away: the picture still lies where
            // cutPhoto put it, and that is the place to click.
            stage.place(Origine[i], TwipsStage::twipsOf(vue[i]));
            Origine[i]->show();
            Origine[i]->setEnabled(true);
            break;
        case CellKind::Inactive:
            vue[i]->show();
            break;
        case CellKind::Parasite:
        case CellKind::Hidden:
            break;
        }
    }
    model_ = SortingModel(current, Services::random());
    // The pieces lie over the places, the frame's zones over everything.
    for (QLabel *piece : vue) {
        piece->raise();
    }
    Zone_Poubelle->raise();
    raiseFrame();
}

void Tamsor::PieceSuivante() {
    // Also true at once for a screen without any piece, which then goes straight to its end.
    if (!model_.hasPiece()) {
        endScreen();
        return;
    }
    const int piece = model_.current();
    // Only the corner changes; the piece keeps the size of its cell.
    TwipsStage::program().move(vue[piece], TwipsStage::twipsOf(Zone_Origine).topLeft());
    vue[piece]->raise();
    Clignote(piece);
}

void Tamsor::Clignote(int cell) {
    // The child may answer while the piece blinks: the answer stops the blinking.
    QLabel *piece = vue[cell];
    piece->show();
    blinker_->start(4 * Flow::tickMs(), 3, [piece](bool on) { piece->setVisible(on); });
}

void Tamsor::endScreen() {
    flow().wait(20);
    playToEnd(state().ressource(QStringLiteral("fin_saxo.wav")));
    // The counters are read when this step runs, after the tune, not when it is queued.
    flow().wait(10).then([this] {
        TermineEcran(scoreSortingScreen(currentScreen(), model_.errors(), model_.successes(),
                                        model_.outsideClicks()),
                     20, Pause::BeforeNextScreen);
    });
}

void Tamsor::clickPlace(int place) {
    // Read before the model answers: a right answer removes the piece from the queue, and
    // current() would then give the next one.
    const int piece = model_.current();
    // The model compares positions, not cell numbers. If cells 3 and 7 share a position, a click
    // on place 7 takes piece 3; place 7 is hidden and place 3 remains for the other piece.
    switch (model_.place(TwipsStage::twipsOf(Origine[place]).topLeft())) {
    case SortingModel::Answer::Ignored:
        return;
    case SortingModel::Answer::Wrong:
        play(state().ressource(QStringLiteral("loupe.wav")));
        return;
    case SortingModel::Answer::Right:
        blinker_->stop();
        TwipsStage::program().move(vue[piece], TwipsStage::twipsOf(Origine[place]).topLeft());
        // The blinking may have been stopped while the piece was hidden.
        vue[piece]->show();
        play(state().ressource(QStringLiteral("trouve.wav")));
        Origine[place]->hide();
        PieceSuivante();
        return;
    }
}

// Reaches the hidden places too, which take no click whatever their state.
void Tamsor::setPlacesEnabled(bool enabled) {
    for (ClickLabel *place : Origine) {
        place->setEnabled(enabled);
    }
}

void Tamsor::clickBin() {
    // Leaves only Wrong or Right as possible answers below, and a valid cell number in piece.
    if (!model_.hasPiece()) {
        return;
    }
    const int piece = model_.current();
    if (model_.bin() == SortingModel::Answer::Wrong) {
        play(state().ressource(QStringLiteral("loupe.wav")));
        return;
    }
    blinker_->stop();
    setPlacesEnabled(false);
    play(state().ressource(QStringLiteral("annule.wav")));
    // The lid: the last cell, then the last but one, twice; the flow holds every
    // click back meanwhile.
    const int last = shown().cellCount() - 1;
    // With 12 cells the bin shows 11, 10, 11, then 10 again.
    showBin(last);
    flow()
        .wait(6)
        .then([this, last] { showBin(last - 1); })
        .wait(4)
        .then([this, last] { showBin(last); })
        .wait(6)
        .then([this, last, piece] {
            // The model has already dropped the piece, so its number is carried here to hide it.
            // The next piece comes only once the places are enabled again.
            showBin(last - 1);
            vue[piece]->hide();
            setPlacesEnabled(true);
            PieceSuivante();
        });
}

void Tamsor::clickBeside() {
    play(state().ressource(QStringLiteral("plouf.wav")));
    model_.clickBeside();
}
