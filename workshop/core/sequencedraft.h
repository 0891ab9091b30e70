#pragma once

#include "keydocument.h"

#include <QList>
#include <QPointF>
#include <QString>

// Zalmon's items of one screen, as the exercises room edits them: each item's
// picture, its kind, its place (the slot of an item to order, where a fixed item
// or a decoy stands) and, for an item to order, its start. The order of the items
// to order is the order the child must build. Their count is the editor's.
namespace SequenceDraft {

// Zalmon's window has room for this many items.
constexpr int kMostItems = 26;
// The kinds, as Zalmon compares them; any other text is an item to order.
inline const QString kFixed = QStringLiteral("Inactive");
inline const QString kDecoy = QStringLiteral("Parasite");

struct Item {
    QString picture;
    QString kind; // as written: "", "Inactive", "Parasite"
    QPointF place;
    QPointF start;

    bool toOrder() const { return kind != kFixed && kind != kDecoy; }
    bool operator==(const Item &) const = default;
};

QList<Item> read(const KeyDocument &document, int screen);
// Writes the items and their count; the entries of items that are no more are
// taken out.
void write(KeyDocument &document, int screen, const QList<Item> &items);

} // namespace SequenceDraft
