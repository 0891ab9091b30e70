/*
 * Edits a table screen by keeping two things in step: the draft in table_ and the scene items made
 * from it. The picture at an index of items_ stands for the entry at the same index of
 * table_.items. An edit of the list first copies the dragged positions back with takePlaces(),
 * then changes the draft, has rebuild() remake the scene and emits changed(). Dragging changes the
 * draft alone, through the callbacks that rebuild() installs. setScreen() loads a draft without
 * emitting changed() itself.
 */
#include "tableeditor.h"

#include "editorframe.h"
#include "picturecanvas.h"
#include "placeditem.h"
#include "zoneitem.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>

namespace {

// The kinds offered, as Kestrin reads them, with the mark each picture carries.
struct Kind {
    QString kind;
    QString caption;
    QString badge;
};
const QList<Kind> kKinds{
    {TableDraft::kToPlace, QStringLiteral("À placer"), QString()},
    {TableDraft::kModel, QStringLiteral("Modèle, déjà dans sa case"), QStringLiteral("M")},
    {TableDraft::kDecoy, QStringLiteral("Intrus, pour la poubelle"), QStringLiteral("×")},
};

// Where Kestrin presents its items and keeps its bin when no file has said.
const QRectF kDesignOrigin(2400, 360, 975, 915);
const QRectF kDesignBin(4260, 420, 1215, 1155);

QString badgeOf(const QString &kind) {
    for (const Kind &known : kKinds) {
        if (known.kind == kind) {
            return known.badge;
        }
    }
    // Any other kind is not shown by Kestrin at all.
    return QStringLiteral("?");
}

} // namespace

TableEditor::TableEditor(std::function<QPixmap(const QString &)> picture, QWidget *parent)
    : QWidget(parent), pictureOf_(std::move(picture)), canvas_(new PictureCanvas(this)),
      kind_(new QComboBox(this)), remove_(new QPushButton(QStringLiteral("Retirer l'image"), this)),
      count_(new QLabel(this)) {
    canvas_->setDrawing(false);
    for (const Kind &kind : kKinds) {
        kind_->addItem(kind.caption, kind.kind);
    }
    QPushButton *add = EditorFrame::addPictureButton(this);
    EditorFrame::layOut(this,
                        QStringLiteral("Chaque image est placée dans sa case du tableau ; "
                                       "« Départ » est l'endroit où elles sont présentées, "
                                       "« Poubelle » celui des intrus. Faites-les glisser."),
                        canvas_, {add, kind_, remove_}, count_);
    connect(add, &QPushButton::clicked, this, &TableEditor::pictureWanted);
    // activated() comes only from the user's choice, so the setCurrentIndex() in
    // selectionChanged() does not come back here as an edit.
    connect(kind_, &QComboBox::activated, this, &TableEditor::setKind);
    connect(remove_, &QPushButton::clicked, this, &TableEditor::removeSelected);
    connect(canvas_->scene(), &QGraphicsScene::selectionChanged, this,
            &TableEditor::selectionChanged);
}

TableEditor::~TableEditor() {
    // The canvas is a child widget, deleted by the base destructor after items_ is already gone. A
    // selection signal from the scene at that moment would make selected() read a destroyed list.
    canvas_->scene()->disconnect(this);
}

void TableEditor::dropItems() {
    // Deleting a selected item makes the scene emit selectionChanged(), and selected() would then
    // walk pointers already deleted. rebuild() calls selectionChanged() itself once the lists are
    // whole again.
    const QSignalBlocker quiet(canvas_->scene());
    qDeleteAll(items_);
    items_.clear();
    delete std::exchange(origin_, nullptr);
    delete std::exchange(bin_, nullptr);
}

void TableEditor::setScreen(const QPixmap &background, const TableDraft::Screen &table) {
    canvas_->setBackground(background);
    table_ = table;
    rebuild();
}

void TableEditor::rebuild() {
    // The selection is remembered by index, because dropItems() deletes the selected item itself.
    // After a removal the same index means the next picture: taking out 1 of 0, 1, 2 selects the
    // former 2, while taking out the last selects nothing.
    const int chosen = selected();
    dropItems();
    // Shared by the pictures: it reads back every position and reports the edit. It must not call
    // rebuild(), which would delete the item whose change is being handled.
    const auto placed = [this] {
        takePlaces();
        Q_EMIT changed();
    };
    for (const TableDraft::Item &item : std::as_const(table_.items)) {
        auto *picture = new PlacedItem(pictureOf_(item.picture), item.cell);
        picture->setBadge(badgeOf(item.kind));
        picture->setOnChanged(placed);
        canvas_->scene()->addItem(picture);
        items_.append(picture);
    }
    // A place that the file leaves out is shown where Kestrin keeps it (its design
    // place on a first screen), and written only once the teacher moves it.
    origin_ = EditorFrame::placeZone(canvas_->scene(),
                                     table_.origin.isEmpty() ? kDesignOrigin : table_.origin, true,
                                     QStringLiteral("Départ"), [this](const QRectF &place) {
                                         table_.origin = place;
                                         Q_EMIT changed();
                                     });
    bin_ = EditorFrame::placeZone(canvas_->scene(), table_.bin.isEmpty() ? kDesignBin : table_.bin,
                                  false, QStringLiteral("Poubelle"), [this](const QRectF &place) {
                                      table_.bin = place;
                                      Q_EMIT changed();
                                  });
    if (chosen >= 0 && chosen < items_.size()) {
        items_.at(chosen)->setSelected(true);
    }
    count_->setText(QStringLiteral("%1 image(s) sur %2 au plus")
                        .arg(items_.size())
                        .arg(TableDraft::kMostItems));
    // Needed even when nothing is selected again: the scene was muted while the old items went, so
    // no signal has told the kind box and the remove button.
    selectionChanged();
}

// Relies on items_ and table_.items having the same length and order, so it has to run before an
// entry is added or removed. After removing one of three entries, the third picture would write
// past the end of the list.
void TableEditor::takePlaces() {
    for (qsizetype at = 0; at < items_.size(); ++at) {
        table_.items[at].cell = items_.at(at)->place();
    }
}

TableDraft::Screen TableEditor::table() const {
    return table_;
}

void TableEditor::addItem(const QString &fileName) {
    if (items_.size() >= TableDraft::kMostItems) {
        return;
    }
    takePlaces();
    // New pictures go in a row, 900 apart, and start again after nine: with 3 items present x is
    // 3300, with 8 it is 7800, with 9 it is 600 again.
    const double x = 600 + 900 * double(items_.size() % 9);
    table_.items.append({fileName, TableDraft::kToPlace, QPointF(x, 3000)});
    rebuild();
    items_.last()->setSelected(true);
    Q_EMIT changed();
}

// Gives the lowest index among the selected pictures, or -1. A selected zone counts as no choice,
// since only items_ is searched.
int TableEditor::selected() const {
    for (qsizetype at = 0; at < items_.size(); ++at) {
        if (items_.at(at)->isSelected()) {
            return int(at);
        }
    }
    return -1;
}

void TableEditor::selectionChanged() {
    const int chosen = selected();
    kind_->setEnabled(chosen >= 0);
    remove_->setEnabled(chosen >= 0);
    if (chosen >= 0) {
        // A kind that the box does not offer shows the first entry, but the draft keeps its own
        // kind until the user picks one.
        const int kind = kind_->findData(table_.items.at(chosen).kind);
        kind_->setCurrentIndex(kind >= 0 ? kind : 0);
    }
}

void TableEditor::setKind(int index) {
    const int chosen = selected();
    if (chosen < 0) {
        return;
    }
    // rebuild() places the pictures from the draft, so a position not yet copied there would be
    // lost.
    takePlaces();
    table_.items[chosen].kind = kind_->itemData(index).toString();
    rebuild();
    Q_EMIT changed();
}

void TableEditor::removeSelected() {
    const int chosen = selected();
    if (chosen < 0) {
        return;
    }
    takePlaces();
    table_.items.removeAt(chosen);
    rebuild();
    Q_EMIT changed();
}
