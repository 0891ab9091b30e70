/*
 * Checks the zones of one pointing screen and makes sure that there is something to find. A
 * misplaced zone weighs more when it is one to find, and the number of those zones decides whether
 * the screen can be finished.
 */
#include "pointingcheck.h"

#include "exercisereport.h"

void checkScreen(ExerciseReport &report, int n, const PointingScreen &screen,
                 const QSize &picture) {
    const int written = report.count(n, QStringLiteral("NB_ZONES"), PointingExercise::kMostZones,
                                     true, QStringLiteral("zones"), QStringLiteral("Quivet"));
    int toFind = 0;
    for (int z = 1; z <= screen.zones.size(); ++z) {
        const PointingZone &zone = screen.zones.at(z - 1);
        // A zone to find that the child cannot touch keeps the screen from ending.
        const bool found = zone.gagne == 1;
        toFind += found ? 1 : 0;
        report.zoneOnPicture(ExerciseReport::key(n, z, QStringLiteral("ZONE_X")),
                             zone.place.toRect(), picture, QStringLiteral("la zone %1").arg(z),
                             found ? ExerciseReport::Weight::Refuses
                                   : ExerciseReport::Weight::Warns);
    }
    // A screen with zero zones is refused here too; a negative count from the report adds no
    // second message.
    if (toFind == 0 && written >= 0) {
        report.refuse(ExerciseReport::key(n, QStringLiteral("NB_ZONES")),
                      QStringLiteral("l'écran %1 n'a aucune zone à trouver ([nn_ZONE_GAGNE] à "
                                     "1) : l'enfant ne pourrait pas le finir.")
                          .arg(n));
    }
}
