/*
 * Converts one screen of a key document into a Screen value and back. Both directions build their
 * keys through ExerciseDraft and share kItemKeys, so a key changed there changes for reading and
 * writing together. Items are numbered from 1 in the keys and from 0 in the list.
 */
#include "tabledraft.h"

#include "exercisedraft.h"
#include "keyfile.h"

namespace {

// The order matters: read() and write() pick these by position, 0 for the picture, 1 for the kind,
// 2 and 3 for the cell.
const QStringList kItemKeys{"VUE_FICHIER", "VUE_TYPE", "VUE_X", "VUE_Y"};

// The place of presentation and the bin: written once the teacher has placed them.
void writePlace(KeyDocument &document, const QString &key, const QRectF &place) {
    // A rectangle without width or height writes nothing, so a key already in the document keeps
    // its value.
    if (!place.isEmpty()) {
        ExerciseDraft::writeRectangle(document, key, place);
    }
}

} // namespace

namespace TableDraft {

Screen read(const KeyDocument &document, int screen) {
    Screen table;
    table.origin = ExerciseDraft::rectangle(
        document.value(ExerciseDraft::screenKey(screen, QStringLiteral("ORIGINE"))));
    table.bin = ExerciseDraft::rectangle(
        document.value(ExerciseDraft::screenKey(screen, QStringLiteral("POUBELLE"))));
    const int count = ExerciseDraft::itemCount(document, screen, kMostItems);
    for (int item = 1; item <= count; ++item) {
        const auto value = [&](int key) {
            return document.value(ExerciseDraft::itemKey(screen, item, kItemKeys.at(key)));
        };
        table.items.append(
            {value(0), value(1), QPointF(KeyFile::integer(value(2)), KeyFile::integer(value(3)))});
    }
    return table;
}

void write(KeyDocument &document, int screen, const Screen &table) {
    writePlace(document, ExerciseDraft::screenKey(screen, QStringLiteral("ORIGINE")), table.origin);
    writePlace(document, ExerciseDraft::screenKey(screen, QStringLiteral("POUBELLE")), table.bin);
    // Items past kMostItems are not written: 30 items give a count of 26.
    const auto count = static_cast<int>(std::min<qsizetype>(table.items.size(), kMostItems));
    ExerciseDraft::writeItems(document, screen, count, kItemKeys, [&](int number) {
        const Item &item = table.items.at(number - 1);
        const auto key = [&](int which) {
            return ExerciseDraft::itemKey(screen, number, kItemKeys.at(which));
        };
        document.setValue(key(0), item.picture);
        document.setValue(key(1), item.kind);
        document.setNumber(key(2), std::round(item.cell.x()));
        document.setNumber(key(3), std::round(item.cell.y()));
    });
}

} // namespace TableDraft
