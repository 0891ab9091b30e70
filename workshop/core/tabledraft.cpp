#include "tabledraft.h"

#include "exercisedraft.h"
#include "keyfile.h"
#include "screenorder.h"

namespace {

const QStringList kItemKeys{"VUE_FICHIER", "VUE_TYPE", "VUE_X", "VUE_Y"};

// A rectangle as the players read it.
QRectF rectangle(const QString &value) {
    return QRectF(ExerciseScreens::rectangle(value));
}

void writeRectangle(KeyDocument &document, const QString &key, const QRectF &place) {
    if (rectangle(document.value(key)) == place || place.isEmpty()) {
        return;
    }
    document.setValue(key, QStringLiteral("%1|%2|%3|%4")
                               .arg(std::round(place.x()))
                               .arg(std::round(place.y()))
                               .arg(std::round(place.width()))
                               .arg(std::round(place.height())));
}

} // namespace

namespace TableDraft {

Screen read(const KeyDocument &document, int screen) {
    Screen table;
    table.origin =
        rectangle(document.value(ExerciseDraft::screenKey(screen, QStringLiteral("ORIGINE"))));
    table.bin =
        rectangle(document.value(ExerciseDraft::screenKey(screen, QStringLiteral("POUBELLE"))));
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
    writeRectangle(document, ExerciseDraft::screenKey(screen, QStringLiteral("ORIGINE")),
                   table.origin);
    writeRectangle(document, ExerciseDraft::screenKey(screen, QStringLiteral("POUBELLE")),
                   table.bin);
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
