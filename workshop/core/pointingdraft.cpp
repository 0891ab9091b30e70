/*
 * Moves a pointing screen's zones between the key document and a list. Both ways go through the
 * five keys of kZoneKeys, and writeItems gets the number of zones with a callback that fills in
 * one zone.
 */
#include "pointingdraft.h"

#include "exercisedraft.h"
#include "keyfile.h"

namespace {

// The order matters: the first four make the rectangle, the fifth tells whether the zone is to be
// found.
const QStringList kZoneKeys{"ZONE_X", "ZONE_Y", "ZONE_L", "ZONE_H", "ZONE_GAGNE"};

} // namespace

namespace PointingDraft {

QList<Zone> read(const KeyDocument &document, int screen) {
    const int count = ExerciseDraft::itemCount(document, screen, kMostZones);
    QList<Zone> zones;
    for (int item = 1; item <= count; ++item) {
        const auto number = [&](const QString &name) {
            return KeyFile::number(document.value(ExerciseDraft::itemKey(screen, item, name)));
        };
        // Any number but 0 counts as to find; write() makes it a 1.
        zones.append({QRectF(number(kZoneKeys.at(0)), number(kZoneKeys.at(1)),
                             number(kZoneKeys.at(2)), number(kZoneKeys.at(3))),
                      number(kZoneKeys.at(4)) != 0});
    }
    return zones;
}

void write(KeyDocument &document, int screen, const QList<Zone> &zones) {
    const auto count = static_cast<int>(std::min<qsizetype>(zones.size(), kMostZones));
    ExerciseDraft::writeItems(document, screen, count, kZoneKeys, [&](int item) {
        const Zone &zone = zones.at(item - 1);
        // Places may hold fractions while edited and are written whole: 10.5 becomes 11. The
        // values stand in the order of kZoneKeys, one for each key, as the loop below pairs them
        // by index.
        const double values[] = {std::round(zone.place.x()), std::round(zone.place.y()),
                                 std::round(zone.place.width()), std::round(zone.place.height()),
                                 zone.toFind ? 1.0 : 0.0};
        for (int key = 0; key < kZoneKeys.size(); ++key) {
            document.setNumber(ExerciseDraft::itemKey(screen, item, kZoneKeys.at(key)),
                               values[key]);
        }
    });
}

} // namespace PointingDraft
