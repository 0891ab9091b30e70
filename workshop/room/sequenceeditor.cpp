/*
 * Edits an ordered list of draft items through pictures and numbered slots in a scene. entries_
 * holds the data, and rebuild() throws the scene items away and makes them again from it, while
 * takePlaces() copies dragged positions back. The chosen entry is not stored: selected() finds it
 * from the scene's selection flags. An edit that relies on current positions therefore takes them
 * first, then alters entries_, rebuilds and emits changed().
 */
#include "sequenceeditor.h"

#include "editorframe.h"
#include "picturecanvas.h"
#include "placeditem.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>

namespace {

// The kinds offered, as Zalmon reads them.
const QList<std::pair<QString, QString>> kKinds{
    {QString(), QStringLiteral("À ranger")},
    {SequenceDraft::kFixed, QStringLiteral("Décor, fixe")},
    {SequenceDraft::kDecoy, QStringLiteral("Intrus, à ne pas toucher")},
};

} // namespace

SequenceEditor::SequenceEditor(std::function<QPixmap(const QString &)> picture, QWidget *parent)
    : QWidget(parent), pictureOf_(std::move(picture)), canvas_(new PictureCanvas(this)),
      kind_(new QComboBox(this)), earlier_(new QPushButton(QStringLiteral("Plus tôt"), this)),
      later_(new QPushButton(QStringLiteral("Plus tard"), this)),
      remove_(new QPushButton(QStringLiteral("Retirer l'image"), this)), count_(new QLabel(this)) {
    canvas_->setDrawing(false);
    for (const auto &[kind, caption] : kKinds) {
        // The kind travels as the entry's data: setKind() reads it back and selectionChanged()
        // searches for it.
        kind_->addItem(caption, kind);
    }
    QPushButton *add = EditorFrame::addPictureButton(this);
    EditorFrame::layOut(this,
                        QStringLiteral("Chaque image à ranger part de sa place de départ ; son "
                                       "cadre numéroté est la case où elle va, dans l'ordre des "
                                       "numéros. Faites glisser les images et les cadres."),
                        canvas_, {add, kind_, earlier_, later_, remove_}, count_);
    connect(add, &QPushButton::clicked, this, &SequenceEditor::pictureWanted);
    // activated comes only from the user's choice, so setCurrentIndex() in selectionChanged() does
    // not lead back into setKind().
    connect(kind_, &QComboBox::activated, this, &SequenceEditor::setKind);
    connect(earlier_, &QPushButton::clicked, this, [this] { moveSelected(-1); });
    connect(later_, &QPushButton::clicked, this, [this] { moveSelected(1); });
    connect(remove_, &QPushButton::clicked, this, &SequenceEditor::removeSelected);
    connect(canvas_->scene(), &QGraphicsScene::selectionChanged, this,
            &SequenceEditor::selectionChanged);
}

void SequenceEditor::setScreen(const QPixmap &background, const QList<SequenceDraft::Item> &items) {
    canvas_->setBackground(background);
    {
        // Until entries_ is cleared its pointers name deleted items; a selection signal in between
        // would make selected() read them.
        const QSignalBlocker quiet(canvas_->scene());
        for (Entry &entry : entries_) {
            delete entry.picture;
            delete entry.slot;
        }
    }
    entries_.clear();
    for (const SequenceDraft::Item &item : items) {
        entries_.append(Entry{item});
    }
    // The new entries have no scene items yet, so nothing stays chosen, and changed() is not
    // emitted for a screen that is merely loaded.
    rebuild();
}

void SequenceEditor::rebuild() {
    // Read before the items go, since the selection lives on them; it is put back by index at the
    // end.
    const int chosen = selected();
    {
        // Taken off quietly: the scene's selection says nothing while they go.
        const QSignalBlocker quiet(canvas_->scene());
        for (Entry &entry : entries_) {
            delete std::exchange(entry.picture, nullptr);
            delete std::exchange(entry.slot, nullptr);
        }
    }
    // Counts only the items to order: with one to order, one fixed and one to order, the slots are
    // 1 and 2 and the fixed picture has no badge.
    int slot = 0;
    for (Entry &entry : entries_) {
        const QPixmap picture = pictureOf_(entry.item.picture);
        const bool toOrder = entry.item.toOrder();
        if (toOrder) {
            entry.slot = new PlacedItem(picture, entry.item.place, ++slot);
            entry.slot->setOnChanged([this] {
                takePlaces();
                Q_EMIT changed();
            });
            canvas_->scene()->addItem(entry.slot);
        }
        // An item to order has its picture at `start` and its slot at `place`; the others have
        // just a picture, at `place`. takePlaces() reads them back by the same rule.
        entry.picture = new PlacedItem(picture, toOrder ? entry.item.start : entry.item.place);
        entry.picture->setOnChanged([this] {
            takePlaces();
            Q_EMIT changed();
        });
        entry.picture->setOpacity(entry.item.kind == SequenceDraft::kFixed ? 0.8 : 1.0);
        entry.picture->setBadge(toOrder ? QString::number(slot) : QString());
        canvas_->scene()->addItem(entry.picture);
    }
    if (chosen >= 0 && chosen < entries_.size()) {
        entries_.at(chosen).picture->setSelected(true);
    }
    count_->setText(QStringLiteral("%1 image(s) sur %2 au plus")
                        .arg(entries_.size())
                        .arg(SequenceDraft::kMostItems));
    selectionChanged();
}

// Needs scene items that match the kinds: a picture for each entry, and a slot for each one to
// order.
void SequenceEditor::takePlaces() {
    for (Entry &entry : entries_) {
        if (entry.item.toOrder()) {
            entry.item.start = entry.picture->place();
            entry.item.place = entry.slot->place();
        } else {
            entry.item.place = entry.picture->place();
        }
    }
}

QList<SequenceDraft::Item> SequenceEditor::items() const {
    QList<SequenceDraft::Item> items;
    for (const Entry &entry : entries_) {
        items.append(entry.item);
    }
    return items;
}

void SequenceEditor::addItem(const QString &fileName) {
    if (entries_.size() >= SequenceDraft::kMostItems) {
        return;
    }
    // A new item starts at the top, its slot below it: the teacher moves both.
    const double x = 300 + 900 * double(entries_.size() % 9);
    // x goes up by 900 for each entry already there: 300 for the first, 7500 for the ninth, then
    // 300 again. The empty kind is the one to order.
    entries_.append(
        Entry{SequenceDraft::Item{fileName, QString(), QPointF(x, 4800), QPointF(x, 1500)}});
    rebuild();
    entries_.last().picture->setSelected(true);
    Q_EMIT changed();
}

// Gives the first entry whose picture or slot is selected, or -1. The null tests cover entries
// without a slot.
int SequenceEditor::selected() const {
    for (qsizetype at = 0; at < entries_.size(); ++at) {
        const Entry &entry = entries_.at(at);
        if ((entry.picture != nullptr && entry.picture->isSelected()) ||
            (entry.slot != nullptr && entry.slot->isSelected())) {
            return int(at);
        }
    }
    return -1;
}

void SequenceEditor::selectionChanged() {
    const int chosen = selected();
    for (QWidget *control : {static_cast<QWidget *>(kind_), static_cast<QWidget *>(remove_)}) {
        control->setEnabled(chosen >= 0);
    }
    // Of three entries, the first can only go later and the last only earlier.
    earlier_->setEnabled(chosen > 0);
    later_->setEnabled(chosen >= 0 && chosen + 1 < entries_.size());
    if (chosen >= 0) {
        const int kind = kind_->findData(entries_.at(chosen).item.kind);
        // A kind that the box does not offer is shown as its first choice.
        kind_->setCurrentIndex(kind >= 0 ? kind : 0);
    }
}

void SequenceEditor::setKind(int index) {
    const int chosen = selected();
    if (chosen < 0) {
        return;
    }
    // Must come before the kind changes: a decoy turned into an item to order has no slot yet for
    // takePlaces() to read.
    takePlaces();
    SequenceDraft::Item &item = entries_[chosen].item;
    const bool wasToOrder = item.toOrder();
    item.kind = kind_->itemData(index).toString();
    if (wasToOrder && !item.toOrder()) {
        // A fixed item or a decoy stands where the item started.
        item.place = item.start;
    }
    rebuild();
    Q_EMIT changed();
}

void SequenceEditor::moveSelected(int by) {
    const int chosen = selected();
    const int other = chosen + by;
    // `chosen` needs its own test: with nothing selected, -1 + 1 gives 0, which can be a valid
    // index.
    if (chosen < 0 || other < 0 || other >= entries_.size()) {
        return;
    }
    takePlaces();
    entries_.swapItemsAt(chosen, other);
    // rebuild() keeps the selection by index, so the moved entry must be the one found selected at
    // its new position.
    entries_.at(other).picture->setSelected(true);
    entries_.at(chosen).picture->setSelected(false);
    rebuild();
    Q_EMIT changed();
}

void SequenceEditor::removeSelected() {
    const int chosen = selected();
    if (chosen < 0) {
        return;
    }
    {
        // Held until the entry is out of the list, so that no selection signal meets its deleted
        // items. An entry without a slot deletes a null pointer, which does nothing.
        const QSignalBlocker quiet(canvas_->scene());
        delete entries_.at(chosen).picture;
        delete entries_.at(chosen).slot;
        entries_.removeAt(chosen);
    }
    // Numbers the remaining slots again without a gap.
    rebuild();
    Q_EMIT changed();
}

SequenceEditor::~SequenceEditor() {
    // entries_ is destroyed before ~QWidget deletes the canvas; a selection change during that
    // last step must not reach selected().
    canvas_->scene()->disconnect(this);
}
