/*
 * Walks one linking screen from the general to the particular: the pair count, the type of items,
 * the colours, then both places of each pair. A count out of range or a screen without pairs ends
 * the walk early. The findings go to the ExerciseReport, and the items are judged by the kinds
 * that linkingItems gives and the size that zonePlace gives.
 */
#include "linkingcheck.h"

#include "exercisereport.h"

namespace {

// A zone lies on the picture, at the place Brindel gives it; a dot or a label, of
// its own size, from its top-left corner. An item the child cannot reach refuses
// the screen: its pair could never be linked.
void checkItem(ExerciseReport &report, const QString &key, LinkingItem kind, const QSize &picture,
               const QString &what) {
    // The raw text is tested first, so an absent place gets its own refusal before a rectangle is
    // read from it.
    const QString written = report.file().value(key);
    if (written.isEmpty()) {
        report.refuse(key, QStringLiteral("la place de %1 n'est pas donnée.").arg(what));
    } else if (takesPlaceSize(kind)) {
        // The enlarged place is the one tested: a zone written 300 wide is checked as a 400 by 400
        // square from the same corner.
        report.zoneOnPicture(key, zonePlace(ExerciseScreens::rectangle(written)), picture, what,
                             ExerciseReport::Weight::Refuses);
    } else {
        report.placeOnPicture(key, ExerciseScreens::rectangle(written).topLeft(), picture, what);
    }
}

} // namespace

void checkScreen(ExerciseReport &report, int n, const LinkingScreen &screen, const QSize &picture) {
    const QString count = ExerciseReport::key(n, QStringLiteral("NB_ZONES"));
    const int written =
        report.count(n, QStringLiteral("NB_ZONES"), LinkingExercise::kMostPairs, false,
                     QStringLiteral("paires d'éléments à relier"), QStringLiteral("Brindel"));
    // A negative count or one above 25 stops here; zero goes on to the refusal of an empty screen
    // below.
    if (written < 0 || written > LinkingExercise::kMostPairs) {
        return;
    }
    if (screen.pairs.isEmpty()) {
        report.refuse(count, QStringLiteral("l'écran %1 n'a aucune paire à relier.").arg(n));
        return;
    }
    if (!isZoneType(screen.typeZone)) {
        // An unknown type does not stop the checks: linkingItems falls back to Plain items, whose
        // places are still tested below.
        report.fault(ExerciseReport::key(n, QStringLiteral("TYPE_ZONE")),
                     QStringLiteral("le type de zones %1 n'existe pas (0 à 4) : les éléments "
                                    "seront de simples cadres.")
                         .arg(screen.typeZone));
    }
    report.colour(ExerciseReport::key(n, QStringLiteral("COULEUR")), screen.couleur,
                  QStringLiteral("les éléments et les liens seront noirs"));
    const LinkingItems kinds = linkingItems(screen.typeZone);
    // Types 2 and 3 are the ones with a label, and it is the right item in both.
    if (kinds.right == LinkingItem::Label && screen.etiquetteTransparente == 1) {
        report.colour(ExerciseReport::key(n, QStringLiteral("ETIQUETTE_COULEUR")),
                      screen.etiquetteCouleur, QStringLiteral("le fond des étiquettes sera noir"));
    }
    for (int m = 1; m <= screen.pairs.size(); ++m) {
        checkItem(report, ExerciseReport::key(n, m, QStringLiteral("GAUCHE_XYLH")), kinds.left,
                  picture, QStringLiteral("l'élément gauche de la paire %1").arg(m));
        checkItem(report, ExerciseReport::key(n, m, QStringLiteral("DROITE_XYLH")), kinds.right,
                  picture, QStringLiteral("l'élément droit de la paire %1").arg(m));
    }
}
