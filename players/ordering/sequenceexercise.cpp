#include "sequenceexercise.h"

SequenceExercise SequenceExercise::read(const ExerciseFile &file, RandomSource &random) {
    SequenceExercise exercise;
    exercise.order = ExerciseScreens::readScreens(file, random, [&](int n) {
        SequenceScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
        const ExerciseFile::Section keys = file.screen(n);
        screen.readFrame(keys);
        screen.nbZones = std::max(0, keys.integer(QStringLiteral("NB_ZONES")));
        for (int k = 1; k <= std::min(screen.nbZones, kMostItems); ++k) {
            const ExerciseFile::Section item = keys.item(k);
            const QString tag = item.value(QStringLiteral("VUE_TYPE"));
            SequenceItem read;
            read.picture = item.value(QStringLiteral("VUE_FICHIER"));
            read.tag = tag;
            read.kind = tag == QLatin1String("Inactive")   ? SequenceItem::Kind::Fixed
                        : tag == QLatin1String("Parasite") ? SequenceItem::Kind::Decoy
                                                           : SequenceItem::Kind::ToOrder;
            read.place = QPoint(int(item.twips(QStringLiteral("VUE_X"))),
                                int(item.twips(QStringLiteral("VUE_Y"))));
            read.start = QPoint(int(item.twips(QStringLiteral("ORIGINE_X"))),
                                int(item.twips(QStringLiteral("ORIGINE_Y"))));
            screen.items.append(read);
        }
    });
    return exercise;
}

QString SequenceExercise::refusal() const {
    return ExerciseScreens::firstRefusal([this](int n) { return screenRefusal(n); });
}

QString SequenceExercise::screenRefusal(int n) const {
    const SequenceScreen &screen = screens[static_cast<std::size_t>(n)];
    if (!screen.fond.isEmpty() && screen.nbZones > kMostItems) {
        return QStringLiteral("L'écran %1 a %2 éléments : Zalmon n'en montre que %3.")
            .arg(n)
            .arg(screen.nbZones)
            .arg(kMostItems);
    }
    return {};
}
