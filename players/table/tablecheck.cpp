/*
 * Goes through one table screen and records in the report what the player cannot use. It starts
 * with the written number of items, then takes each item's type, picture and cell, and last asks
 * whether the child has anything to place. Findings go only to the report; the screen is not
 * changed.
 */
#include "tablecheck.h"

#include "exercisereport.h"

void checkScreen(ExerciseReport &report, int n, const TableScreen &screen, const QSize &picture) {
    const int written = report.count(n, QStringLiteral("NB_ZONES"), TableExercise::kMostItems,
                                     false, QStringLiteral("éléments"), QStringLiteral("Kestrin"));
    // A count out of range ends the check. A negative one leaves the list empty, and would
    // otherwise be refused a second time for having nothing to place.
    if (written < 0 || written > TableExercise::kMostItems) {
        return;
    }
    int toPlace = 0;
    bool unknown = false;
    for (int k = 1; k <= screen.items.size(); ++k) {
        const TableItem &item = screen.items.at(k - 1);
        const QString what = QStringLiteral("l'élément %1").arg(k);
        const QString type = ExerciseReport::key(n, k, QStringLiteral("VUE_TYPE"));
        if (item.kind == TableItem::Kind::Other) {
            // Kestrin would count it in the screen's score without ever showing it.
            report.refuse(type, item.tag.isEmpty()
                                    ? QStringLiteral("%1 n'a pas de type (image, modèle ou "
                                                     "parasite) : Kestrin ne le montrerait pas.")
                                          .arg(what)
                                    : QStringLiteral("%1 a le type « %2 », que Kestrin ne "
                                                     "connaît pas (image, modèle ou parasite).")
                                          .arg(what, item.tag));
            // An unknown type may be a misspelt item to place, so it holds back the final refusal.
            unknown = true;
            continue;
        }
        for (const QString &word :
             {QStringLiteral("image"), QStringLiteral("modèle"), QStringLiteral("parasite")}) {
            report.kindCase(type, item.tag, word);
        }
        report.picture(ExerciseReport::key(n, k, QStringLiteral("VUE_FICHIER")), item.picture,
                       QStringLiteral("l'image de %1").arg(what));
        if (item.kind == TableItem::Kind::Decoy) {
            ++toPlace;
        } else {
            // Models and images both need a cell on the picture, but only images are placed by the
            // child. A decoy has no cell to check.
            toPlace += item.kind == TableItem::Kind::Image ? 1 : 0;
            report.placeOnPicture(ExerciseReport::key(n, k, QStringLiteral("VUE_X")), item.cell,
                                  picture, QStringLiteral("la case de %1").arg(what));
        }
    }
    // Three models alone are refused here; two models and an unknown type get only the refusal of
    // the type.
    if (toPlace == 0 && !unknown) {
        report.refuse(ExerciseReport::key(n, QStringLiteral("NB_ZONES")),
                      QStringLiteral("l'écran %1 n'a aucun élément à placer : l'enfant ne "
                                     "pourrait pas le finir.")
                          .arg(n));
    }
}
