/*
 * Edits a photo cut into a grid, keeping the whole state in sorting_ and showing it twice: as
 * pieces and zones in the scene, and as a map of buttons. Controls and drags write into sorting_
 * and emit changed(); what alters the cells, the photo or the bin also calls rebuild(), which
 * remakes both views. chosen_ links them, since a click on a button and a selection in the scene
 * both end in chooseCell(). pieces_ runs parallel to the cells, with null where a cell has no
 * piece on the picture.
 */
#include "sortingeditor.h"

#include "editorframe.h"
#include "exercisedraft.h"
#include "picturecanvas.h"
#include "placeditem.h"
#include "zoneitem.h"

#include <array>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The kinds offered, as Tamsor reads them, with the mark each cell carries.
struct Kind {
    // Written into a cell when this kind is chosen.
    QString kind;
    QString caption;
    // Follows the cell's number on the badge of its piece.
    QString mark;
    // Fills the strip behind the cell's number in the map.
    QColor colour;
};
// The order counts: an index here is also the row of the kind box and the place in rebuild()'s
// counts, and rebuild() puts only the first two kinds on the picture.
const QList<Kind> kKinds{
    {SortingDraft::kActive, QStringLiteral("Pièce à placer"), QStringLiteral("A"),
     QColor(0, 150, 60)},
    {SortingDraft::kFixed, QStringLiteral("Pièce fixe, déjà en place"), QStringLiteral("F"),
     QColor(0, 90, 200)},
    {SortingDraft::kStray, QStringLiteral("Intrus, pour la poubelle"), QStringLiteral("×"),
     QColor(210, 30, 30)},
    {SortingDraft::kHidden, QStringLiteral("Case cachée"), QStringLiteral("–"),
     QColor(110, 110, 110)},
};
// Index of the hidden kind above, and the answer for a text that matches none of the others.
constexpr int kHiddenKind = 3;

// The kind of the list that a cell's text is, as Tamsor compares it.
int kindIndex(const QString &kind) {
    // Surrounding spaces and letter case are ignored. The hidden kind is not compared, as it is
    // what remains.
    for (int index = 0; index < kHiddenKind; ++index) {
        if (kind.trimmed().compare(kKinds.at(index).kind, Qt::CaseInsensitive) == 0) {
            return index;
        }
    }
    return kHiddenKind;
}

// Where the pieces are presented and the bin stands, until the teacher moves them.
const QRectF kNewOrigin(7700, 3600, 1500, 1500);
// In the same column as the start zone: the bin covers 1200 to 2700 in height and the zone 3600 to
// 5100, so they do not overlap.
const QRectF kNewBin(7700, 1200, 1500, 1500);
// A first photo is cut so, its pieces laid out from there.
constexpr double kNewLeft = 600;
constexpr double kNewTop = 1200;
constexpr int kNewColumns = 3;
constexpr int kNewRows = 2;
// In pixels, while the places above are in twips.
constexpr QSize kMapCell(48, 36);

// Two digits at least: 3 gives "03", 12 gives "12".
QString cellName(int cell) {
    return QStringLiteral("%1").arg(cell, 2, 10, QLatin1Char('0'));
}

} // namespace

// map_ is declared before mapLayout_ and so exists when the layout is built on it.
SortingEditor::SortingEditor(std::function<QPixmap(const QString &)> picture, QWidget *parent)
    : QWidget(parent), pictureOf_(std::move(picture)), canvas_(new PictureCanvas(this)),
      photoName_(new QLabel(this)), columns_(new QSpinBox(this)), rows_(new QSpinBox(this)),
      modele_(new QCheckBox(QStringLiteral("Montrer d'abord l'image finie"), this)),
      hasBin_(new QCheckBox(QStringLiteral("Une poubelle pour les intrus"), this)),
      kind_(new QComboBox(this)), map_(new QWidget(this)), mapLayout_(new QGridLayout(map_)),
      mapButtons_(new QButtonGroup(this)), count_(new QLabel(this)) {
    canvas_->setDrawing(false);
    EditorFrame::layOut(this,
                        QStringLiteral("La photo est coupée en cases : choisissez ce qu'est "
                                       "chacune, puis faites glisser les pièces à l'endroit où "
                                       "l'enfant doit les remettre. « Départ » est l'endroit où "
                                       "chaque pièce arrive ; les deux dernières cases donnent "
                                       "l'image de la poubelle."),
                        canvas_, {controls()}, count_);
    // With several pieces selected, the last in cell order is chosen. An empty selection changes
    // nothing, so a cell without a piece can stay chosen.
    connect(canvas_->scene(), &QGraphicsScene::selectionChanged, this, [this] {
        for (qsizetype cell = 0; cell < pieces_.size(); ++cell) {
            if (pieces_.at(cell) != nullptr && pieces_.at(cell)->isSelected()) {
                chooseCell(int(cell));
            }
        }
    });
}

SortingEditor::~SortingEditor() {
    // pieces_ is destroyed before ~QWidget deletes the canvas, so the handler above must be cut
    // off first.
    canvas_->scene()->disconnect(this);
}

QWidget *SortingEditor::controls() {
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *choosePhoto = new QPushButton(QIcon::fromTheme(QStringLiteral("insert-image")),
                                        QStringLiteral("Choisir la photo…"), panel);
    choosePhoto->setObjectName(QStringLiteral("btn_choisir_photo"));
    columns_->setObjectName(QStringLiteral("nb_col"));
    rows_->setObjectName(QStringLiteral("nb_lign"));
    kind_->setObjectName(QStringLiteral("type_case"));
    kind_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    kind_->setMinimumContentsLength(14);
    for (QSpinBox *box : {columns_, rows_}) {
        // The minimum of 1 keeps zero out of the divisions in resizeGrid() and showControls().
        box->setRange(1, SortingDraft::kMostCells);
    }
    for (const Kind &kind : kKinds) {
        kind_->addItem(kind.caption, kind.kind);
    }
    mapLayout_->setContentsMargins(0, 0, 0, 0);
    mapLayout_->setSpacing(2);
    grid->addWidget(choosePhoto, 0, 0);
    grid->addWidget(photoName_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Colonnes :"), panel), 1, 0, Qt::AlignRight);
    grid->addWidget(columns_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Lignes :"), panel), 2, 0, Qt::AlignRight);
    grid->addWidget(rows_, 2, 1);
    grid->addWidget(modele_, 3, 0, 1, 2);
    grid->addWidget(hasBin_, 4, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Case choisie :"), panel), 5, 0, Qt::AlignRight);
    grid->addWidget(kind_, 5, 1);
    grid->addWidget(map_, 0, 2, 6, 1);
    grid->setColumnStretch(2, 1);
    connect(choosePhoto, &QPushButton::clicked, this, &SortingEditor::photoWanted);
    for (QSpinBox *box : {columns_, rows_}) {
        // valueChanged also fires when the code sets a value, which is why gridChanged() tests
        // showing_. The check boxes' clicked and the kind box's activated come only from the user
        // and need no such test.
        connect(box, &QSpinBox::valueChanged, this, &SortingEditor::gridChanged);
    }
    connect(modele_, &QCheckBox::clicked, this, [this](bool on) {
        sorting_.modele = on;
        Q_EMIT changed();
    });
    connect(hasBin_, &QCheckBox::clicked, this, &SortingEditor::binToggled);
    connect(kind_, &QComboBox::activated, this, &SortingEditor::kindChosen);
    connect(mapButtons_, &QButtonGroup::idClicked, this, &SortingEditor::chooseCell);
    return panel;
}

void SortingEditor::setScreen(const QPixmap &background, const SortingDraft::Screen &sorting) {
    canvas_->setBackground(background);
    sorting_ = sorting;
    // Without a photo name the picture source is not asked, and the null pixmap makes
    // cellPicture() return nothing.
    photo_ = sorting_.photo.isEmpty() ? QPixmap() : pictureOf_(sorting_.photo);
    // Reset before rebuild(), which ends by choosing chosen_ again.
    chosen_ = -1;
    showControls();
    rebuild();
}

void SortingEditor::showControls() {
    // Setting the spin boxes emits valueChanged; without this flag gridChanged() would cut the
    // grid anew and lose the cells' kinds and places.
    showing_ = true;
    photoName_->setText(sorting_.photo.isEmpty() ? QStringLiteral("(aucune photo)")
                                                 : sorting_.photo);
    // Without a grid the boxes show 1 but stay disabled.
    const bool cut = sorting_.columns > 0 && sorting_.rows > 0;
    columns_->setEnabled(cut);
    rows_->setEnabled(cut);
    columns_->setValue(std::max(1, sorting_.columns));
    rows_->setValue(std::max(1, sorting_.rows));
    // The grid holds 25 cells at most.
    columns_->setMaximum(SortingDraft::kMostCells / rows_->value());
    // Whole division keeps the product within the limit: with 3 columns and 2 rows, the columns
    // may go up to 12 and the rows up to 8.
    rows_->setMaximum(SortingDraft::kMostCells / columns_->value());
    modele_->setChecked(sorting_.modele);
    // An empty rectangle stands for no bin.
    hasBin_->setChecked(!sorting_.bin.isEmpty());
    showing_ = false;
}

void SortingEditor::setPhoto(const QString &fileName) {
    sorting_.photo = fileName;
    // Loaded before resizeGrid(), which takes the size of the cells from it.
    photo_ = pictureOf_(fileName);
    // A later photo keeps the grid, kinds and places already set; only its pixels change.
    if (sorting_.cells.isEmpty()) {
        resizeGrid(kNewColumns, kNewRows);
    }
    if (sorting_.origin.isEmpty()) {
        sorting_.origin = kNewOrigin;
    }
    showControls();
    rebuild();
    Q_EMIT changed();
}

void SortingEditor::gridChanged() {
    if (showing_) {
        return;
    }
    resizeGrid(columns_->value(), rows_->value());
    // A new number of columns changes the most rows allowed, and the other way round.
    showControls();
    rebuild();
    Q_EMIT changed();
}

void SortingEditor::resizeGrid(int columns, int rows) {
    // Cell i is the part of the photo in row i / columns, column i % columns: a grid
    // cut anew makes new pieces, each one to place, laid out as in the photo.
    sorting_.columns = columns;
    sorting_.rows = rows;
    sorting_.cells.clear();
    // Not rounded, unlike the whole pixels of cellPicture(): 100 pixels in 3 columns are laid out
    // 33.33 pixels apart, with pieces 33 pixels wide.
    const QSizeF cell(PlacedItem::kTwipsPerPixel * photo_.width() / columns,
                      PlacedItem::kTwipsPerPixel * photo_.height() / rows);
    const int count = std::min(columns * rows, SortingDraft::kMostCells);
    for (int at = 0; at < count; ++at) {
        // In a 3 x 2 grid, cell 4 is in column 1 and row 1, so it lies one cell width right of
        // kNewLeft and one cell height below kNewTop.
        const QPointF place(kNewLeft + cell.width() * (at % columns),
                            kNewTop + cell.height() * (at / columns));
        sorting_.cells.append({ExerciseDraft::keptOnArea(place, cell), SortingDraft::kActive});
    }
    // The old index named a cell that no longer exists.
    chosen_ = -1;
}

QPixmap SortingEditor::cellPicture(int cell) const {
    // Tested before dividing by the columns and rows.
    if (photo_.isNull() || sorting_.columns < 1 || sorting_.rows < 1) {
        return {};
    }
    // The remainder is left out at the right and bottom: 640 pixels in 3 columns give pieces of
    // 213, and the last pixel column is unused.
    const int width = photo_.width() / sorting_.columns;
    const int height = photo_.height() / sorting_.rows;
    return photo_.copy((cell % sorting_.columns) * width, (cell / sorting_.columns) * height, width,
                       height);
}

void SortingEditor::dropItems() {
    // The selection handler walks pieces_, whose pointers are stale between the deletion and
    // clear().
    const QSignalBlocker quiet(canvas_->scene());
    qDeleteAll(pieces_);
    pieces_.clear();
    delete std::exchange(origin_, nullptr);
    delete std::exchange(bin_, nullptr);
}

void SortingEditor::rebuild() {
    // The handlers below find their cell by index, so the pieces are remade whenever the cells
    // change.
    dropItems();
    std::array<int, 4> counts{};
    for (int cell = 0; cell < sorting_.cells.size(); ++cell) {
        const SortingDraft::Cell &written = sorting_.cells.at(cell);
        const int kind = kindIndex(written.kind);
        ++counts.at(std::size_t(kind));
        // Only the pieces that stand on the picture are placed there.
        if (kind > 1) {
            // Holds the cell's position, so that pieces_.at(cell) stays right for the cells after
            // it.
            pieces_.append(nullptr);
            continue;
        }
        auto *piece = new PlacedItem(cellPicture(cell), written.place);
        piece->setBadge(cellName(cell) + u' ' + kKinds.at(kind).mark);
        piece->setOnChanged([this, cell] {
            sorting_.cells[cell].place = pieces_.at(cell)->place();
            Q_EMIT changed();
        });
        canvas_->scene()->addItem(piece);
        pieces_.append(piece);
    }
    // A place that the file leaves out is shown where a new screen has it, and
    // written once the teacher moves it.
    origin_ = EditorFrame::placeZone(canvas_->scene(),
                                     sorting_.origin.isEmpty() ? kNewOrigin : sorting_.origin, true,
                                     QStringLiteral("Départ"), [this](const QRectF &place) {
                                         sorting_.origin = place;
                                         Q_EMIT changed();
                                     });
    // Without a bin, bin_ stays null as dropItems() left it, and so does binZone().
    if (!sorting_.bin.isEmpty()) {
        bin_ = EditorFrame::placeZone(canvas_->scene(), sorting_.bin, false,
                                      QStringLiteral("Poubelle"), [this](const QRectF &place) {
                                          sorting_.bin = place;
                                          Q_EMIT changed();
                                      });
    }
    // Hidden cells are not named, but they are part of the total: 3 to place, 1 fixed, 1 stray and
    // 1 hidden read as 6 cells.
    count_->setText(QStringLiteral("%1 à placer, %2 fixe(s), %3 intrus (%4 case(s) sur %5)")
                        .arg(counts[0])
                        .arg(counts[1])
                        .arg(counts[2])
                        .arg(sorting_.cells.size())
                        .arg(SortingDraft::kMostCells));
    // The map comes first, because chooseCell() checks one of its buttons. chosen_ is kept, so a
    // cell whose kind has just changed stays chosen.
    rebuildMap();
    chooseCell(chosen_);
}

void SortingEditor::rebuildMap() {
    // buttons() returns a list of its own, so the group can lose buttons during the loop.
    for (QAbstractButton *button : mapButtons_->buttons()) {
        mapButtons_->removeButton(button);
        delete button;
    }
    for (int cell = 0; cell < sorting_.cells.size(); ++cell) {
        const Kind &kind = kKinds.at(kindIndex(sorting_.cells.at(cell).kind));
        QPixmap icon(kMapCell);
        // Stays visible when there is no photo to draw on it.
        icon.fill(Qt::darkGray);
        QPainter painter(&icon);
        painter.drawPixmap(icon.rect(), cellPicture(cell));
        painter.fillRect(QRect(0, 0, 22, 14), kind.colour);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        font.setPixelSize(11);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(QRect(0, 0, 22, 14), Qt::AlignCenter, cellName(cell));
        // Painting must end before the pixmap is copied into the icon.
        painter.end();
        auto *button = new QToolButton(map_);
        button->setCheckable(true);
        button->setIcon(QIcon(icon));
        button->setIconSize(kMapCell);
        button->setToolTip(QStringLiteral("Case %1 : %2").arg(cellName(cell), kind.caption));
        button->setObjectName(QStringLiteral("case_%1").arg(cellName(cell)));
        // The id is the cell's number, which idClicked passes straight to chooseCell().
        mapButtons_->addButton(button, cell);
        mapLayout_->addWidget(button, cell / sorting_.columns, cell % sorting_.columns);
    }
}

void SortingEditor::chooseCell(int cell) {
    // An index outside the cells, -1 included, means that no cell is chosen; the kind box is then
    // blank and disabled.
    chosen_ = cell >= 0 && cell < sorting_.cells.size() ? cell : -1;
    kind_->setEnabled(chosen_ >= 0);
    if (chosen_ < 0) {
        kind_->setCurrentIndex(-1);
        return;
    }
    // The group is exclusive, so this unchecks the previous button; it does not emit idClicked.
    mapButtons_->button(chosen_)->setChecked(true);
    kind_->setCurrentIndex(kindIndex(sorting_.cells.at(chosen_).kind));
    PlacedItem *piece = pieces_.at(chosen_);
    // Selecting a piece normally calls chooseCell() through the scene. This test and the blocker
    // stop that round trip when the choice comes from the map.
    if (piece != nullptr && !piece->isSelected()) {
        const QSignalBlocker quiet(canvas_->scene());
        // setSelected() on one item does not deselect the others.
        canvas_->scene()->clearSelection();
        piece->setSelected(true);
    }
}

// Also none for an index outside the cells.
PlacedItem *SortingEditor::pieceOf(int cell) const {
    return cell >= 0 && cell < pieces_.size() ? pieces_.at(cell) : nullptr;
}

void SortingEditor::kindChosen(int index) {
    // Choosing the kind already shown writes nothing, so a text that is merely read as hidden
    // stays as it was.
    if (chosen_ < 0 || kindIndex(sorting_.cells.at(chosen_).kind) == index) {
        return;
    }
    sorting_.cells[chosen_].kind = kKinds.at(index).kind;
    // A piece may have to appear or go. The cell's place is untouched, so a piece made stray and
    // then active again returns to where it stood.
    rebuild();
    Q_EMIT changed();
}

void SortingEditor::binToggled(bool on) {
    // Turning the bin off forgets its rectangle; turning it on again starts from the default one.
    sorting_.bin = on ? kNewBin : QRectF();
    rebuild();
    Q_EMIT changed();
}
