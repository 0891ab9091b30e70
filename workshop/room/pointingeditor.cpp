/*
 * Keeps a list of zone items in step with the canvas's scene and reports the user's edits through
 * changed(). Drawing, moving, marking and removing all end in that signal, while setScreen() loads
 * zones without it. The order of items_ gives both the numbers shown and the order zones()
 * returns, so renumber() must follow each addition or removal.
 */
#include "pointingeditor.h"

#include "editorframe.h"
#include "picturecanvas.h"
#include "zoneitem.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

PointingEditor::PointingEditor(QWidget *parent)
    : QWidget(parent), canvas_(new PictureCanvas(this)),
      toFind_(new QCheckBox(QStringLiteral("Zone à trouver (sinon, c'est un piège)"), this)),
      remove_(new QPushButton(QStringLiteral("Retirer la zone"), this)), count_(new QLabel(this)) {
    EditorFrame::layOut(this,
                        QStringLiteral("Tracez une zone en faisant glisser la souris sur l'image ; "
                                       "déplacez-la, ou tirez son coin pour l'agrandir."),
                        canvas_, {toFind_, remove_}, count_);
    connect(canvas_, &PictureCanvas::drawn, this, [this](const QRectF &place) {
        // At the limit the drawn rectangle is simply dropped, without a signal.
        if (items_.size() >= PointingDraft::kMostZones) {
            return;
        }
        addZone(place, true);
        canvas_->scene()->clearSelection();
        // The new zone becomes the only one selected, so the check box and the remove button act
        // on it at once.
        items_.last()->setSelected(true);
        renumber();
        Q_EMIT changed();
    });
    connect(canvas_->scene(), &QGraphicsScene::selectionChanged, this,
            &PointingEditor::selectionChanged);
    // clicked comes only from the user, not from setChecked(), so selectionChanged() can update
    // the box without rewriting the zones.
    connect(toFind_, &QCheckBox::clicked, this, [this](bool toFind) {
        for (ZoneItem *zone : selectedZones()) {
            zone->setToFind(toFind);
        }
        Q_EMIT changed();
    });
    connect(remove_, &QPushButton::clicked, this, &PointingEditor::removeSelected);
    selectionChanged();
}

void PointingEditor::setScreen(const QPixmap &background, const QList<PointingDraft::Zone> &zones) {
    qDeleteAll(items_);
    items_.clear();
    canvas_->setBackground(background);
    for (const PointingDraft::Zone &zone : zones) {
        addZone(zone.place, zone.toFind);
    }
    renumber();
    selectionChanged();
}

void PointingEditor::addZone(const QRectF &place, bool toFind) {
    auto *zone = new ZoneItem(place, toFind, int(items_.size()) + 1);
    zone->setOnChanged([this] { Q_EMIT changed(); });
    canvas_->scene()->addItem(zone);
    items_.append(zone);
}

QList<PointingDraft::Zone> PointingEditor::zones() const {
    QList<PointingDraft::Zone> zones;
    for (const ZoneItem *zone : items_) {
        zones.append({zone->place(), zone->toFind()});
    }
    return zones;
}

QList<ZoneItem *> PointingEditor::selectedZones() const {
    QList<ZoneItem *> chosen;
    for (ZoneItem *zone : items_) {
        if (zone->isSelected()) {
            chosen.append(zone);
        }
    }
    return chosen;
}

void PointingEditor::selectionChanged() {
    const QList<ZoneItem *> chosen = selectedZones();
    toFind_->setEnabled(!chosen.isEmpty());
    remove_->setEnabled(!chosen.isEmpty());
    // With several zones selected, the box shows the state of the first in the list; a click then
    // gives them all the same state.
    toFind_->setChecked(!chosen.isEmpty() && chosen.first()->toFind());
}

void PointingEditor::removeSelected() {
    for (ZoneItem *zone : selectedZones()) {
        // Taken off the list before it is deleted: deleting a selected item makes the scene signal
        // a selection change, and selectionChanged() walks items_. The loop itself runs over a
        // separate list, so it isn't disturbed.
        items_.removeOne(zone);
        delete zone;
    }
    renumber();
    selectionChanged();
    Q_EMIT changed();
}

// Numbers follow list positions without gaps: once the second of four zones is removed, the former
// 3 and 4 become 2 and 3.
void PointingEditor::renumber() {
    for (qsizetype at = 0; at < items_.size(); ++at) {
        items_.at(at)->setNumber(int(at) + 1);
    }
    count_->setText(QStringLiteral("%1 zone(s) sur %2 au plus")
                        .arg(items_.size())
                        .arg(PointingDraft::kMostZones));
}

PointingEditor::~PointingEditor() {
    // The canvas and its scene are destroyed by the QWidget base, after items_ is gone, so a late
    // selection signal would reach a list that no longer exists.
    canvas_->scene()->disconnect(this);
}
