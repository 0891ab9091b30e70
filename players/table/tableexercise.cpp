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

TableExercise TableExercise::read(const ExerciseFile &file, RandomSource &random) {
    constexpr int kShuffles = 10;
    TableExercise exercise;
    exercise.order = ExerciseScreens::readScreens(
        file, random,
        [&](int n) {
            TableScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
            const ExerciseFile::Section keys = file.screen(n);
            screen.readFrame(keys);
            screen.nbZones = std::max(0, keys.integer(QStringLiteral("NB_ZONES")));
            screen.origine = keys.value(QStringLiteral("ORIGINE"));
            screen.poubelle = keys.value(QStringLiteral("POUBELLE"));
            for (int k = 1; k <= std::min(screen.nbZones, kMostItems); ++k) {
                const ExerciseFile::Section item = keys.item(k);
                const QString tag = item.value(QStringLiteral("VUE_TYPE"));
                screen.items.append({item.value(QStringLiteral("VUE_FICHIER")), kindOf(tag), tag,
                                     QPoint(int(item.twips(QStringLiteral("VUE_X"))),
                                            int(item.twips(QStringLiteral("VUE_Y"))))});
            }
        },
        kShuffles);
    return exercise;
}

QString TableExercise::refusal() const {
    return ExerciseScreens::firstRefusal([this](int n) { return screenRefusal(n); });
}

QString TableExercise::screenRefusal(int n) const {
    const TableScreen &screen = screens[static_cast<std::size_t>(n)];
    if (!screen.fond.isEmpty() && screen.nbZones > kMostItems) {
        return QStringLiteral("L'écran %1 a %2 éléments : Kestrin n'en montre que %3.")
            .arg(n)
            .arg(screen.nbZones)
            .arg(kMostItems);
    }
    return {};
}
