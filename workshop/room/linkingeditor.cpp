/*
 * Edits the pairs of a linking screen on a canvas, with controls for their common look. linking_
 * is the edited copy and the scene items are rebuilt from it: a change of look, text or number of
 * pairs updates linking_, calls rebuild() and then emits changed(). Dragging is the exception, as
 * endMoved() writes the new place and redraws only the links. Pairs are known by their index,
 * which is the same in linking_.pairs and in ends_ once rebuild() is done.
 */
#include "linkingeditor.h"

#include "editorframe.h"
#include "linkingexercise.h"
#include "palette.h"
#include "picturecanvas.h"
#include "placeditem.h"
#include "symbolglyphs.h"
#include "twipsstage.h"
#include "zoneitem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The kinds of pair, by Brindel's number for them.
const QStringList kKinds{QStringLiteral("Zone et zone"), QStringLiteral("Zone et point"),
                         QStringLiteral("Zone et étiquette"), QStringLiteral("Point et étiquette"),
                         QStringLiteral("Point et point")};

// Where a new pair goes: pairs one below the other, left items on the left.
constexpr double kNewLeft = 1200;
constexpr double kNewRight = 6600;
constexpr double kNewTop = 1200;
constexpr double kRowStep = 1000;
// A sixth pair starts again at the top row, over the first one's starting place.
constexpr int kRows = 5;
const QSizeF kNewZone(1200, 800);

// A dot or a label as Brindel shows it, at 15 twips a pixel.
QPixmap markPicture(LinkingItem kind, const QString &caption, const LinkingDraft::Screen &look) {
    // A size of 0 in the draft means the design size.
    const double points =
        look.taillePolice > 0 ? look.taillePolice : LinkingExercise::kDesignPoints;
    // A dot is a character of a symbol font drawn at one and a half times the text size; the label
    // background and border do not apply to it.
    const bool dot = kind == LinkingItem::Dot;
    const QString wingdings = QStringLiteral("Wingdings");
    const TwipsStage stage;
    const QFont font = dot ? stage.font(SymbolGlyphs::family(wingdings), points * 1.5, true)
                           : stage.font(QStringLiteral("Arial"), points, true);
    const QString text = dot ? SymbolGlyphs::text(wingdings, u'l') : caption;
    // The picture is cut to the text, with 3 pixels left free at each side and 1 above and below.
    QPixmap picture(QFontMetrics(font).size(Qt::TextSingleLine, text) + QSize(6, 2));
    picture.fill(!dot && look.opaqueLabels ? Palette::couleur(look.etiquetteCouleur)
                                           : QColor(Qt::transparent));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Palette::couleur(look.couleur));
    painter.drawText(picture.rect(), Qt::AlignCenter, text);
    if (!dot && look.bordure) {
        painter.setPen(Qt::black);
        painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    }
    return picture;
}

QRectF placeOf(const QGraphicsItem *item) {
    // A zone reports its own place; a dot or a label has only the rectangle it covers in the
    // scene.
    if (const auto *zone = dynamic_cast<const ZoneItem *>(item)) {
        return zone->place();
    }
    return item->sceneBoundingRect();
}

} // namespace

LinkingEditor::LinkingEditor(QWidget *parent)
    : QWidget(parent), canvas_(new PictureCanvas(this)), kind_(new QComboBox(this)),
      colour_(EditorFrame::paletteBox(this)), width_(new QSpinBox(this)), size_(new QSpinBox(this)),
      border_(new QCheckBox(QStringLiteral("Bordure"), this)),
      opaque_(new QCheckBox(QStringLiteral("Étiquettes sur un fond :"), this)),
      labelColour_(EditorFrame::paletteBox(this)), text_(new QLineEdit(this)),
      remove_(new QPushButton(QStringLiteral("Retirer la paire"), this)), count_(new QLabel(this)) {
    canvas_->setDrawing(false);
    EditorFrame::layOut(this,
                        QStringLiteral("Chaque paire relie un élément de gauche à son partenaire "
                                       "de droite : faites-les glisser à leur place, tirez le coin "
                                       "d'une zone pour l'agrandir. Le trait montre le lien que "
                                       "l'enfant fera."),
                        canvas_, {lookControls()}, count_);
    connect(canvas_->scene(), &QGraphicsScene::selectionChanged, this,
            &LinkingEditor::selectionChanged);
}

LinkingEditor::~LinkingEditor() {
    // The canvas is a child widget, deleted by the base class after ends_ is gone. A selection
    // signal from its scene at that moment would make selectionChanged() read destroyed members.
    canvas_->scene()->disconnect(this);
}

QWidget *LinkingEditor::lookControls() {
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    kind_->setObjectName(QStringLiteral("type_zone"));
    width_->setRange(0, 20);
    // The special text replaces the lowest value, so 0 reads as "ordinaire".
    width_->setSpecialValueText(QStringLiteral("ordinaire"));
    width_->setSuffix(QStringLiteral(" pixels"));
    size_->setRange(0, 72);
    size_->setSpecialValueText(QStringLiteral("ordinaire"));
    size_->setSuffix(QStringLiteral(" points"));
    grid->addWidget(new QLabel(QStringLiteral("Éléments :"), panel), 0, 0);
    grid->addWidget(kind_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Couleur :"), panel), 0, 2);
    grid->addWidget(colour_, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Lien :"), panel), 1, 0);
    grid->addWidget(width_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Texte :"), panel), 1, 2);
    grid->addWidget(size_, 1, 3);
    grid->addWidget(border_, 2, 0);
    grid->addWidget(opaque_, 2, 1, Qt::AlignRight);
    grid->addWidget(labelColour_, 2, 2);
    auto *add = new QPushButton(QIcon::fromTheme(QStringLiteral("list-add")),
                                QStringLiteral("Ajouter une paire"), panel);
    add->setObjectName(QStringLiteral("btn_ajouter_paire"));
    text_->setObjectName(QStringLiteral("texte_etiquette"));
    text_->setPlaceholderText(QStringLiteral("Texte de l'étiquette"));
    grid->addWidget(add, 3, 0);
    grid->addWidget(text_, 3, 1, 1, 2);
    grid->addWidget(remove_, 3, 3);
    for (QComboBox *box : {kind_, colour_, labelColour_}) {
        connect(box, &QComboBox::activated, this, &LinkingEditor::lookChanged);
    }
    for (QSpinBox *box : {width_, size_}) {
        // Unlike activated and clicked, valueChanged also fires when the code sets a value;
        // showing_ makes lookChanged() ignore those calls.
        connect(box, &QSpinBox::valueChanged, this, &LinkingEditor::lookChanged);
    }
    for (QCheckBox *box : {border_, opaque_}) {
        connect(box, &QCheckBox::clicked, this, &LinkingEditor::lookChanged);
    }
    connect(add, &QPushButton::clicked, this, &LinkingEditor::addPair);
    connect(remove_, &QPushButton::clicked, this, &LinkingEditor::removeSelected);
    connect(text_, &QLineEdit::textEdited, this, &LinkingEditor::textEdited);
    return panel;
}

// Loads a draft without emitting changed(). If a pair was selected, the pair with the same index
// is selected in the new draft, when there is one.
void LinkingEditor::setScreen(const QPixmap &background, const LinkingDraft::Screen &linking) {
    canvas_->setBackground(background);
    linking_ = linking;
    showLook();
    rebuild();
}

void LinkingEditor::showLook() {
    showing_ = true;
    // A kind that Brindel does not know is offered as it is, so that it stays.
    while (kind_->count() > kKinds.size()) {
        kind_->removeItem(kind_->count() - 1);
    }
    if (kind_->count() == 0) {
        for (qsizetype kind = 0; kind < kKinds.size(); ++kind) {
            kind_->addItem(kKinds.at(kind), int(kind));
        }
    }
    if (!isZoneType(linking_.typeZone)) {
        kind_->addItem(QStringLiteral("Type %1, inconnu de Brindel").arg(linking_.typeZone),
                       linking_.typeZone);
    }
    kind_->setCurrentIndex(kind_->findData(linking_.typeZone));
    // The clamp keeps the index inside the palette, so a colour out of range shows as the nearest
    // end.
    colour_->setCurrentIndex(std::clamp(linking_.couleur, 0, Palette::kColours - 1));
    labelColour_->setCurrentIndex(std::clamp(linking_.etiquetteCouleur, 0, Palette::kColours - 1));
    width_->setValue(linking_.epaisseurLien);
    size_->setValue(linking_.taillePolice);
    border_->setChecked(linking_.bordure);
    opaque_->setChecked(linking_.opaqueLabels);
    // The label controls follow the right-hand item only, and the background colour also needs the
    // opaque option to be on.
    const bool labels = linkingItems(linking_.typeZone).right == LinkingItem::Label;
    opaque_->setEnabled(labels);
    labelColour_->setEnabled(labels && linking_.opaqueLabels);
    showing_ = false;
}

void LinkingEditor::lookChanged() {
    if (showing_) {
        return;
    }
    // Every control is read again, whichever one changed, so they must all show the draft before
    // the teacher can touch them; showLook() sees to that.
    linking_.typeZone = kind_->currentData().toInt();
    linking_.couleur = colour_->currentData().toInt();
    linking_.etiquetteCouleur = labelColour_->currentData().toInt();
    linking_.epaisseurLien = width_->value();
    linking_.taillePolice = size_->value();
    linking_.bordure = border_->isChecked();
    linking_.opaqueLabels = opaque_->isChecked();
    // Called again because a new kind or the opaque option changes which label controls are
    // enabled.
    showLook();
    rebuild();
    Q_EMIT changed();
}

void LinkingEditor::dropItems() {
    // Deleting a selected item makes the scene announce a new selection. Unblocked, that would run
    // selectionChanged() while ends_ still points to deleted items, and could disable the text
    // field while the teacher types in it.
    const QSignalBlocker quiet(canvas_->scene());
    for (const Ends &ends : std::as_const(ends_)) {
        delete ends.link;
        delete ends.left;
        delete ends.right;
    }
    ends_.clear();
}

void LinkingEditor::rebuild() {
    // Read before the items are dropped, since the selection lives in them.
    const int chosen = selected();
    dropItems();
    for (int pair = 0; pair < linking_.pairs.size(); ++pair) {
        // The line first, under the items it joins.
        auto *link = new QGraphicsLineItem;
        link->setOpacity(0.7);
        canvas_->scene()->addItem(link);
        ends_.append({makeEnd(pair, false), makeEnd(pair, true), link});
    }
    drawLinks();
    // After a removal the same index means the next pair: removing the first of three selects the
    // former second, while removing the last leaves nothing selected.
    if (chosen >= 0 && chosen < ends_.size()) {
        ends_.at(chosen).left->setSelected(true);
    }
    count_->setText(QStringLiteral("%1 paire(s) sur %2 au plus")
                        .arg(ends_.size())
                        .arg(LinkingDraft::kMostPairs));
    // Called directly because the scene sends no signal when no pair is selected again, and the
    // button and text field must still be updated.
    selectionChanged();
}

QGraphicsItem *LinkingEditor::makeEnd(int pair, bool right) {
    const LinkingItems kinds = linkingItems(linking_.typeZone);
    const LinkingItem kind = right ? kinds.right : kinds.left;
    const LinkingDraft::Pair &written = linking_.pairs.at(pair);
    const QRectF place = right ? written.right : written.left;
    QGraphicsItem *item = nullptr;
    if (takesPlaceSize(kind)) {
        // Shown as Brindel shows it: a narrow zone is made a square a child can click.
        auto *zone = new ZoneItem(QRectF(zonePlace(place.toRect())), true, pair + 1);
        // The captured index stays right because each change to the list of pairs rebuilds all the
        // items.
        zone->setOnChanged([this, pair, right] { endMoved(pair, right); });
        item = zone;
    } else {
        // The default caption is only drawn; the draft's text stays empty.
        const QString caption =
            written.text.isEmpty() ? QStringLiteral("Etiquette %1").arg(pair + 1) : written.text;
        // No number on a dot or a label: it would hide it; the line tells its pair.
        auto *mark = new PlacedItem(markPicture(kind, caption, linking_), place.topLeft());
        mark->setOnChanged([this, pair, right] { endMoved(pair, right); });
        item = mark;
    }
    canvas_->scene()->addItem(item);
    return item;
}

void LinkingEditor::endMoved(int pair, bool right) {
    // Does not call rebuild(), which would delete the very item whose callback is running.
    const Ends &ends = ends_.at(pair);
    QRectF &written = right ? linking_.pairs[pair].right : linking_.pairs[pair].left;
    const QGraphicsItem *item = right ? ends.right : ends.left;
    if (const auto *zone = dynamic_cast<const ZoneItem *>(item)) {
        written = zone->place();
    } else {
        // A dot or a label keeps the size the file gives it: Brindel sizes it to its
        // text.
        written.moveTopLeft(item->pos());
    }
    drawLinks();
    Q_EMIT changed();
}

void LinkingEditor::drawLinks() {
    const LinkingItems kinds = linkingItems(linking_.typeZone);
    QPen pen(Palette::couleur(linking_.couleur),
             double(std::max(1, linking_.epaisseurLien) * TwipsStage::kTwipsPerPixel));
    pen.setCapStyle(Qt::RoundCap);
    for (const Ends &ends : std::as_const(ends_)) {
        ends.link->setPen(pen);
        // Uses the places as drawn, not as written: a new dot or label has a written size of 0 by
        // 0, and a zone may be shown larger than its written place.
        ends.link->setLine(
            QLineF(linkEnds(placeOf(ends.left).toRect(), kinds.left == LinkingItem::Dot,
                            placeOf(ends.right).toRect(), kinds.right == LinkingItem::Dot)));
    }
}

int LinkingEditor::selected() const {
    for (qsizetype at = 0; at < ends_.size(); ++at) {
        // Either end stands for its pair; if several pairs are selected, the first in order
        // counts.
        if (ends_.at(at).left->isSelected() || ends_.at(at).right->isSelected()) {
            return int(at);
        }
    }
    return -1;
}

void LinkingEditor::selectionChanged() {
    const int chosen = selected();
    remove_->setEnabled(chosen >= 0);
    text_->setEnabled(chosen >= 0 && linkingItems(linking_.typeZone).right == LinkingItem::Label);
    // Each key typed comes back here through rebuild(); setting the text then would move the
    // cursor to the end.
    if (!text_->hasFocus()) {
        text_->setText(chosen >= 0 ? linking_.pairs.at(chosen).text : QString());
    }
}

void LinkingEditor::addPair() {
    if (linking_.pairs.size() >= LinkingDraft::kMostPairs) {
        return;
    }
    const LinkingItems kinds = linkingItems(linking_.typeZone);
    // With 7 pairs already there, 7 % 5 = 2 puts the new one at 1200 + 2 * 1000 = 3200.
    const double top = kNewTop + kRowStep * double(linking_.pairs.size() % kRows);
    const auto newPlace = [top](LinkingItem kind, double left) {
        // Only kinds that take their size from the draft get one; the others start as a bare
        // point.
        return takesPlaceSize(kind) ? QRectF(QPointF(left, top), kNewZone)
                                    : QRectF(left, top, 0, 0);
    };
    linking_.pairs.append(
        {newPlace(kinds.left, kNewLeft), newPlace(kinds.right, kNewRight), QString()});
    {
        const QSignalBlocker quiet(canvas_->scene());
        // Without this, rebuild() would select the former pair again beside the new one. The
        // signal is held back because rebuild() ends by updating the controls itself.
        canvas_->scene()->clearSelection();
    }
    rebuild();
    // Pairs are built in order, so the last ends belong to the pair just added.
    ends_.last().left->setSelected(true);
    Q_EMIT changed();
}

void LinkingEditor::removeSelected() {
    const int chosen = selected();
    if (chosen < 0) {
        return;
    }
    linking_.pairs.removeAt(chosen);
    rebuild();
    Q_EMIT changed();
}

void LinkingEditor::textEdited(const QString &text) {
    const int chosen = selected();
    if (chosen < 0) {
        return;
    }
    linking_.pairs[chosen].text = text;
    // The label's picture is cut to its text, so it must be made again; rebuild() also keeps the
    // pair selected, so the next key reaches the same one.
    rebuild();
    Q_EMIT changed();
}
