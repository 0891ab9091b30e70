#include "sequenceexercise.h"

#include "resultsrecord.h"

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
    for (int n = 1; n <= 10; ++n) {
        const SequenceScreen &screen = screens[static_cast<std::size_t>(n)];
        if (!screen.fond.isEmpty() && screen.nbZones > kMostItems) {
            return QStringLiteral("L'écran %1 a %2 éléments : Zalmon n'en montre que %3.")
                .arg(n)
                .arg(screen.nbZones)
                .arg(kMostItems);
        }
    }
    return {};
}

float sequenceScore(int toOrder, int errors) {
    if (errors == 0) {
        return 100;
    }
    if (toOrder == 1 || toOrder == 2) {
        return 0;
    }
    if (toOrder == 3) {
        return errors == 1 ? 50 : 0;
    }
    // No item to order, or four and more.
    switch (errors) {
    case 1:
        return 70;
    case 2:
        return 50;
    case 3:
        return 30;
    default:
        return 0;
    }
}

QString sequenceLines(int screenNumber, int toOrder, int errors, int outsideClicks) {
    // " éléments à trouver." stays plural, also for a single item.
    QString lines;
    if (errors != 0) {
        lines = QStringLiteral("$[R]Ecran n°%1 : %2%3 sur une suite de %4 éléments à trouver.\r\n")
                    .arg(screenNumber)
                    .arg(errors)
                    .arg(errors < 2 ? QStringLiteral(" erreur") : QStringLiteral(" erreurs"))
                    .arg(toOrder);
    } else {
        lines = QStringLiteral("$[V]Ecran n°%1 : aucune erreur sur une suite de %2 éléments à "
                               "trouver.\r\n")
                    .arg(screenNumber)
                    .arg(toOrder);
    }
    return lines + ResultsRecord::outsideClicks(outsideClicks);
}
