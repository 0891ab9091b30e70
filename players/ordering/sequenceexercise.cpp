/*
 * Reads the items of an ordering screen from its numbered keys, in file order, which is also the
 * order of the slots they are expected in.
 */
#include "sequenceexercise.h"

void SequenceScreen::read(const ExerciseFile::Section &keys) {
    // A negative count becomes 0; one above 26 stays in nbZones, but items stops at 26.
    nbZones = std::max(0, keys.integer(QStringLiteral("NB_ZONES")));
    for (int k = 1; k <= std::min(nbZones, SequenceExercise::kMostItems); ++k) {
        const ExerciseFile::Section item = keys.item(k);
        const QString tag = item.value(QStringLiteral("VUE_TYPE"));
        SequenceItem read;
        read.picture = item.value(QStringLiteral("VUE_FICHIER"));
        // Kept untrimmed so that checkScreen can report on the spelling; " inactive " still reads
        // as Fixed, and an empty or unknown tag as ToOrder.
        read.tag = tag;
        // Whatever its case and the spaces around it.
        read.kind = tag.trimmed().compare(QLatin1String("Inactive"), Qt::CaseInsensitive) == 0
                        ? SequenceItem::Kind::Fixed
                    : tag.trimmed().compare(QLatin1String("Parasite"), Qt::CaseInsensitive) == 0
                        ? SequenceItem::Kind::Decoy
                        : SequenceItem::Kind::ToOrder;
        read.place = QPoint(int(item.twips(QStringLiteral("VUE_X"))),
                            int(item.twips(QStringLiteral("VUE_Y"))));
        read.start = QPoint(int(item.twips(QStringLiteral("ORIGINE_X"))),
                            int(item.twips(QStringLiteral("ORIGINE_Y"))));
        items.append(read);
    }
}
