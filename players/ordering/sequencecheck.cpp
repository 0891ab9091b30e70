/*
 * Checks one ordering screen item by item, then the screen as a whole. Each item has its type,
 * picture and place reported on, and the items to order are counted on the way. That count decides
 * at the end whether the child could finish the screen.
 */
#include "sequencecheck.h"

#include "exercisereport.h"

void checkScreen(ExerciseReport &report, int n, const SequenceScreen &screen,
                 const QSize &picture) {
    const int written = report.count(n, QStringLiteral("NB_ZONES"), SequenceExercise::kMostItems,
                                     false, QStringLiteral("éléments"), QStringLiteral("Zalmon"));
    // Zero is let through: the loop then does nothing and the test on toOrder refuses the screen.
    if (written < 0 || written > SequenceExercise::kMostItems) {
        return;
    }
    int toOrder = 0;
    for (int k = 1; k <= screen.items.size(); ++k) {
        const SequenceItem &item = screen.items.at(k - 1);
        const QString what = QStringLiteral("l'élément %1").arg(k);
        const QString type = ExerciseReport::key(n, k, QStringLiteral("VUE_TYPE"));
        report.kindCase(type, item.tag, QStringLiteral("Inactive"));
        report.kindCase(type, item.tag, QStringLiteral("Parasite"));
        report.picture(ExerciseReport::key(n, k, QStringLiteral("VUE_FICHIER")), item.picture,
                       QStringLiteral("l'image de %1").arg(what));
        report.placeOnPicture(ExerciseReport::key(n, k, QStringLiteral("VUE_X")), item.place,
                              picture, QStringLiteral("la place de %1").arg(what));
        // Only an item to order waits at a start; fixed items and decoys are shown at their place,
        // so their ORIGINE keys do not matter.
        if (item.kind == SequenceItem::Kind::ToOrder) {
            ++toOrder;
            report.placeOnPicture(ExerciseReport::key(n, k, QStringLiteral("ORIGINE_X")),
                                  item.start, picture, QStringLiteral("le départ de %1").arg(what));
        }
    }
    if (toOrder == 0) {
        report.refuse(ExerciseReport::key(n, QStringLiteral("NB_ZONES")),
                      QStringLiteral("l'écran %1 n'a aucun élément à remettre dans l'ordre : "
                                     "l'enfant ne pourrait pas le finir.")
                          .arg(n));
    }
}
