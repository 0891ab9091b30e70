#include "tableexercise.h"

namespace {

TableItem::Kind kindOf(const QString &tag) {
    if (tag == QLatin1String("image")) {
        return TableItem::Kind::Image;
    }
    if (tag == QStringLiteral("modèle")) {
        return TableItem::Kind::Model;
    }
    return tag == QLatin1String("parasite") ? TableItem::Kind::Decoy : TableItem::Kind::Other;
}

} // namespace

void TableScreen::read(const ExerciseFile::Section &keys) {
    nbZones = std::max(0, keys.integer(QStringLiteral("NB_ZONES")));
    origine = keys.value(QStringLiteral("ORIGINE"));
    poubelle = keys.value(QStringLiteral("POUBELLE"));
    for (int k = 1; k <= std::min(nbZones, TableExercise::kMostItems); ++k) {
        const ExerciseFile::Section item = keys.item(k);
        const QString tag = item.value(QStringLiteral("VUE_TYPE"));
        items.append({item.value(QStringLiteral("VUE_FICHIER")), kindOf(tag), tag,
                      QPoint(int(item.twips(QStringLiteral("VUE_X"))),
                             int(item.twips(QStringLiteral("VUE_Y"))))});
    }
}

QString TableScreen::refusal(int n) const {
    return nbZones > TableExercise::kMostItems
               ? ExerciseScreens::tooMany(n, nbZones, QStringLiteral("éléments"),
                                          QStringLiteral("Kestrin"), TableExercise::kMostItems)
               : QString();
}
