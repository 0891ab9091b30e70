#include "pointingexercise.h"

#include "keyfile.h"
#include "resultsrecord.h"

namespace {

QString screenKey(int screen, const char *tail) {
    return QStringLiteral("[%1_%2]").arg(ExerciseScreens::twoDigits(screen), QLatin1String(tail));
}

QString zoneKey(int screen, int zone, const char *tail) {
    return QStringLiteral("[%1_%2_%3]")
        .arg(ExerciseScreens::twoDigits(screen), ExerciseScreens::twoDigits(zone),
             QLatin1String(tail));
}

QString plural(int count, const char *one, const char *many) {
    return QString::fromUtf8(count < 2 ? one : many);
}

} // namespace

PointingExercise PointingExercise::read(const QString &text, RandomSource &random) {
    using KeyFile::LitCle;
    PointingExercise exercise;
    exercise.order = ExerciseScreens::readScreens(text, random, [&](int n) {
        PointingScreen &screen = exercise.screens[static_cast<std::size_t>(n)];
        screen.fond = LitCle(screenKey(n, "FOND"), text);
        screen.consigneOrale = LitCle(screenKey(n, "CONSIGNE_ORALE"), text);
        screen.consigneEcrite = LitCle(screenKey(n, "CONSIGNE_ECRITE"), text);
        screen.consigneCouleur = KeyFile::integer(LitCle(screenKey(n, "CONSIGNE_COULEUR"), text));
        screen.consigneTaille = KeyFile::integer(LitCle(screenKey(n, "CONSIGNE_TAILLE"), text));
        screen.consigneX = KeyFile::number(LitCle(screenKey(n, "CONSIGNE_X"), text));
        screen.consigneY = KeyFile::number(LitCle(screenKey(n, "CONSIGNE_Y"), text));
        screen.btnQuit = LitCle(screenKey(n, "BTN_QUIT"), text);
        screen.btnExplic = LitCle(screenKey(n, "BTN_EXPLIC"), text);
        // The window has 25 zones: a file that asks for more gets the first 25.
        screen.nbZones =
            std::clamp(KeyFile::integer(LitCle(screenKey(n, "NB_ZONES"), text)), 0, kMostZones);
        for (int z = 1; z <= screen.nbZones; ++z) {
            PointingZone zone;
            zone.place = QRectF(KeyFile::number(LitCle(zoneKey(n, z, "ZONE_X"), text)),
                                KeyFile::number(LitCle(zoneKey(n, z, "ZONE_Y"), text)),
                                KeyFile::number(LitCle(zoneKey(n, z, "ZONE_L"), text)),
                                KeyFile::number(LitCle(zoneKey(n, z, "ZONE_H"), text)));
            zone.gagne = KeyFile::integer(LitCle(zoneKey(n, z, "ZONE_GAGNE"), text));
            screen.zones.append(zone);
        }
    });
    return exercise;
}

PointingScreenResult scoreScreen(int screenNumber, const QStringList &zoneTags, bool allToFind,
                                 int outsideClicks) {
    int found = 0;
    int errors = 0;
    QString wrongZones;
    for (int i = 0; i < zoneTags.size(); ++i) {
        if (zoneTags.at(i) == QLatin1String("G")) {
            ++found;
        } else if (zoneTags.at(i) == QLatin1String("P")) {
            ++errors;
            wrongZones += ExerciseScreens::twoDigits(i + 1) + QStringLiteral(" - ");
        }
    }
    if (allToFind) {
        errors = outsideClicks;
    }
    const int zones = static_cast<int>(zoneTags.size());
    const QString foundWords = QString::number(found) + plural(found, " réussite", " réussites") +
                               QStringLiteral(" parmi ") + QString::number(zones) +
                               plural(zones, " zone", " zones") + u'.';
    PointingScreenResult result;
    if (errors != 0) {
        result.lines = QStringLiteral("$[R]Ecran n°%1 : %2").arg(screenNumber).arg(errors) +
                       plural(errors, " échec", " échecs") + QStringLiteral(" et ") + foundWords +
                       QStringLiteral("\r\n");
        if (!allToFind) {
            wrongZones.chop(3);
            result.lines +=
                QStringLiteral("  ===> Erreur sur : ") + wrongZones + QStringLiteral("\r\n");
        }
    } else {
        result.lines = QStringLiteral("$[V]Ecran n°%1 : ").arg(screenNumber) + foundWords +
                       QStringLiteral("\r\n");
    }
    if (!allToFind) {
        result.lines += ResultsRecord::outsideClicks(outsideClicks);
    }
    if (found > 0) {
        const int counted = std::min(errors, found);
        result.score = float(found - counted) / float(found) * 100.0F;
    }
    return result;
}
