/*
 * Turns the keys of a screen's section into its items, numbered from 1 in the file. The written
 * type is kept beside the kind read from it, so that the check can quote it.
 */
#include "tableexercise.h"

namespace {

// The kind as the file writes it, whatever its case and the spaces around it.
TableItem::Kind kindOf(const QString &tag) {
    const auto is = [&tag](const QString &kind) {
        return tag.trimmed().compare(kind, Qt::CaseInsensitive) == 0;
    };
    if (is(QStringLiteral("image"))) {
        return TableItem::Kind::Image;
    }
    if (is(QStringLiteral("modèle"))) {
        return TableItem::Kind::Model;
    }
    return is(QStringLiteral("parasite")) ? TableItem::Kind::Decoy : TableItem::Kind::Other;
}

} // namespace

void TableScreen::read(const ExerciseFile::Section &keys) {
    nbZones = std::max(0, keys.integer(QStringLiteral("NB_ZONES")));
    origine = keys.value(QStringLiteral("ORIGINE"));
    poubelle = keys.value(QStringLiteral("POUBELLE"));
    // nbZones keeps the written count while the list is capped: 30 gives nbZones 30 and 26 items,
    // and -2 gives 0 and none.
    for (int k = 1; k <= std::min(nbZones, TableExercise::kMostItems); ++k) {
        const ExerciseFile::Section item = keys.item(k);
        const QString tag = item.value(QStringLiteral("VUE_TYPE"));
        items.append({item.value(QStringLiteral("VUE_FICHIER")), kindOf(tag), tag,
                      QPoint(int(item.twips(QStringLiteral("VUE_X"))),
                             int(item.twips(QStringLiteral("VUE_Y"))))});
    }
}
