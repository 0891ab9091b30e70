#pragma once

#include "keydocument.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

// Kestrin's screen as the exercises room edits it: the items (a picture, its kind,
// its cell in the table), the place where each is presented and the bin of the
// decoys. The count of the items is the editor's.
namespace TableDraft {

// Kestrin's window has room for this many items.
constexpr int kMostItems = 26;
// The kinds, as Kestrin compares them.
inline const QString kToPlace = QStringLiteral("image");
inline const QString kModel = QStringLiteral("modèle");
inline const QString kDecoy = QStringLiteral("parasite");

struct Item {
    QString picture;
    QString kind;
    QPointF cell;

    bool operator==(const Item &) const = default;
};

struct Screen {
    QList<Item> items;
    QRectF origin; // where the items are presented; empty when the file gives none
    QRectF bin;

    bool operator==(const Screen &) const = default;
};

Screen read(const KeyDocument &document, int screen);
// Writes the screen's items, their count, and the two places; the entries of items
// that are no more are taken out.
void write(KeyDocument &document, int screen, const Screen &table);

} // namespace TableDraft
