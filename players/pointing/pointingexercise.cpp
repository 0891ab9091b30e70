/*
 * Reads the zones of a pointing screen and, once it has been played, turns their states into a
 * record line and a score. What counts as an error depends on allToFind: zones missed in one case,
 * clicks outside the zones in the other.
 */
#include "pointingexercise.h"

#include "resultsrecord.h"

namespace {

QString plural(int count, const char *one, const char *many) {
    // French uses the singular for 0 as well as for 1.
    return QString::fromUtf8(count < 2 ? one : many);
}

} // namespace

void PointingScreen::read(const ExerciseFile::Section &keys) {
    // Here nbZones itself is limited, so it equals the number of zones read.
    nbZones = std::clamp(keys.integer(QStringLiteral("NB_ZONES")), 0, PointingExercise::kMostZones);
    for (int z = 1; z <= nbZones; ++z) {
        const ExerciseFile::Section zoneKeys = keys.item(z);
        PointingZone zone;
        zone.place = QRectF(
            zoneKeys.twips(QStringLiteral("ZONE_X")), zoneKeys.twips(QStringLiteral("ZONE_Y")),
            zoneKeys.twips(QStringLiteral("ZONE_L")), zoneKeys.twips(QStringLiteral("ZONE_H")));
        zone.gagne = zoneKeys.integer(QStringLiteral("ZONE_GAGNE"));
        zones.append(zone);
    }
}

ScreenResult scoreScreen(int screenNumber, const QList<ZoneState> &zones, bool allToFind,
                         int outsideClicks) {
    int found = 0;
    int errors = 0;
    QString wrongZones;
    for (int i = 0; i < zones.size(); ++i) {
        if (zones.at(i) == ZoneState::Found) {
            ++found;
        } else if (zones.at(i) == ZoneState::Missed) {
            ++errors;
            wrongZones += ExerciseScreens::twoDigits(i + 1) + QStringLiteral(" - ");
        }
    }
    if (allToFind) {
        // With every zone to find, the missed count is replaced, not added to.
        errors = outsideClicks;
    }
    const int count = static_cast<int>(zones.size());
    const QString foundWords = QString::number(found) + plural(found, " réussite", " réussites") +
                               QStringLiteral(" parmi ") + QString::number(count) +
                               plural(count, " zone", " zones") + u'.';
    ScreenResult result;
    if (errors != 0) {
        result.lines = QStringLiteral("$[R]Ecran n°%1 : %2").arg(screenNumber).arg(errors) +
                       plural(errors, " échec", " échecs") + QStringLiteral(" et ") + foundWords +
                       QStringLiteral("\r\n");
        if (!allToFind) {
            // Removes the last separator: "02 - 05 - " becomes "02 - 05". The list cannot be empty
            // here, as errors then counts the missed zones.
            wrongZones.chop(3);
            result.lines +=
                QStringLiteral("  ===> Erreur sur : ") + wrongZones + QStringLiteral("\r\n");
        }
    } else {
        result.lines = QStringLiteral("$[V]Ecran n°%1 : ").arg(screenNumber) + foundWords +
                       QStringLiteral("\r\n");
    }
    if (!allToFind) {
        // Left out when allToFind is set, because these clicks already appear as the errors.
        result.lines += ResultsRecord::outsideClicks(outsideClicks);
    }
    if (found > 0) {
        // Errors cancel at most what was found, which keeps the score from going below 0: 4 found
        // with 1 error gives 75, with 6 errors 0. With nothing found the division is skipped and
        // the score keeps its initial value.
        const int counted = std::min(errors, found);
        result.score = float(found - counted) / float(found) * 100.0F;
    }
    return result;
}
