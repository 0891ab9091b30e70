/*
 * Moves a sequence screen's items between the key document and a list. The list's order is kept in
 * the entries' numbers, item 1 being the first of the list, so moving an item in the list
 * renumbers its entries at the next write().
 */
#include "sequencedraft.h"

#include "exercisedraft.h"
#include "keyfile.h"

namespace {

// Used by position in read() and write(): picture, kind, then x and y of the place and of the
// start.
const QStringList kItemKeys{"VUE_FICHIER", "VUE_TYPE", "VUE_X", "VUE_Y", "ORIGINE_X", "ORIGINE_Y"};

} // namespace

namespace SequenceDraft {

QList<Item> read(const KeyDocument &document, int screen) {
    const int count = ExerciseDraft::itemCount(document, screen, kMostItems);
    QList<Item> items;
    for (int item = 1; item <= count; ++item) {
        const auto value = [&](int key) {
            return document.value(ExerciseDraft::itemKey(screen, item, kItemKeys.at(key)));
        };
        items.append({value(0), value(1),
                      QPointF(KeyFile::integer(value(2)), KeyFile::integer(value(3))),
                      QPointF(KeyFile::integer(value(4)), KeyFile::integer(value(5)))});
    }
    return items;
}

void write(KeyDocument &document, int screen, const QList<Item> &items) {
    // Items past the limit are left out: a list of 30 is written as its first 26.
    const auto count = static_cast<int>(std::min<qsizetype>(items.size(), kMostItems));
    ExerciseDraft::writeItems(document, screen, count, kItemKeys, [&](int number) {
        const Item &item = items.at(number - 1);
        const auto key = [&](int which) {
            return ExerciseDraft::itemKey(screen, number, kItemKeys.at(which));
        };
        document.setValue(key(0), item.picture);
        // An entry that already reads as the item's kind is not touched. Otherwise an empty kind
        // takes the entry out instead of writing an empty one.
        if (document.value(key(1)) != item.kind) {
            if (item.kind.isEmpty()) {
                document.remove(key(1));
            } else {
                document.setValue(key(1), item.kind);
            }
        }
        // read() takes whole numbers, so a place dragged to 12.6 is written as 13.
        document.setNumber(key(2), std::round(item.place.x()));
        document.setNumber(key(3), std::round(item.place.y()));
        document.setNumber(key(4), std::round(item.start.x()));
        document.setNumber(key(5), std::round(item.start.y()));
    });
}

} // namespace SequenceDraft
