#include "playerchecks.h"

#include "exercisereport.h"
#include "keyfile.h"
#include "randomsource.h"
#include "screenorder.h"
#include "suiteexercises.h"

namespace {

// Screen n's count key read as its player reads it, below zero or above `most`.
void count(ExerciseReport &report, int n, const QString &name, int most, bool keepsFirst) {
    const QString key = ExerciseReport::key(n, name);
    const int value = KeyFile::integer(report.file().value(key));
    if (value < 0) {
        report.fault(key, QStringLiteral("le nombre %1 est négatif.").arg(value));
    } else if (value > most && keepsFirst) {
        report.fault(key, QStringLiteral("l'écran %1 a %2 zones : seules les %3 premières seront "
                                         "montrées.")
                              .arg(n)
                              .arg(value)
                              .arg(most));
    }
}

// What the player refuses in screen n, at the line of the key it is about; the
// player plays none of the exercise, so the screen's items are not checked.
template <typename Exercise>
bool refused(ExerciseReport &report, const Exercise &exercise, int n, const QString &key) {
    const QString refusal = exercise.screenRefusal(n);
    if (!refusal.isEmpty()) {
        report.fault(ExerciseReport::key(n, key), refusal);
    }
    return !refusal.isEmpty();
}

// The screens of the file in their own order, 1 to 10.
template <typename Exercise, typename Check>
void eachScreen(const Exercise &exercise, const Check &check) {
    for (int n = 1; n <= 10; ++n) {
        const auto &screen = exercise.screens[static_cast<std::size_t>(n)];
        if (!screen.fond.trimmed().isEmpty()) {
            check(n, screen);
        }
    }
}

void check(ExerciseReport &report, const PointingExercise &exercise) {
    eachScreen(exercise, [&](int n, const PointingScreen &screen) {
        const QSize picture = report.frame(n, screen);
        count(report, n, QStringLiteral("NB_ZONES"), PointingExercise::kMostZones, true);
        for (int z = 1; z <= screen.zones.size(); ++z) {
            report.zoneOnPicture(ExerciseReport::key(n, z, QStringLiteral("ZONE_X")),
                                 screen.zones.at(z - 1).place.toRect(), picture,
                                 QStringLiteral("la zone %1").arg(z));
        }
    });
}

// A zone of the picture lies on it whole, at the place Brindel gives it; a dot or a
// label, of its own size, from its top-left corner.
void linkingItem(ExerciseReport &report, const QString &key, LinkingItem kind, const QSize &picture,
                 const QString &what) {
    const QString written = report.file().value(key);
    if (written.isEmpty()) {
        report.fault(key, QStringLiteral("la place de %1 n'est pas donnée.").arg(what));
    } else if (takesPlaceSize(kind)) {
        report.zoneOnPicture(key, zonePlace(ExerciseScreens::rectangle(written)), picture, what);
    } else {
        report.placeOnPicture(key, ExerciseScreens::rectangle(written).topLeft(), picture, what);
    }
}

void check(ExerciseReport &report, const LinkingExercise &exercise) {
    eachScreen(exercise, [&](int n, const LinkingScreen &screen) {
        const QSize picture = report.frame(n, screen);
        if (refused(report, exercise, n, QStringLiteral("NB_ZONES"))) {
            return;
        }
        count(report, n, QStringLiteral("NB_ZONES"), LinkingExercise::kMostPairs, false);
        if (!isZoneType(screen.typeZone)) {
            report.fault(ExerciseReport::key(n, QStringLiteral("TYPE_ZONE")),
                         QStringLiteral("le type de zones %1 n'existe pas (0 à 4) : les éléments "
                                        "seront de simples cadres.")
                             .arg(screen.typeZone));
        }
        report.colour(ExerciseReport::key(n, QStringLiteral("COULEUR")), screen.couleur,
                      QStringLiteral("les éléments et les liens seront noirs"));
        const LinkingItems kinds = linkingItems(screen.typeZone);
        if (kinds.right == LinkingItem::Label && screen.etiquetteTransparente == 1) {
            report.colour(ExerciseReport::key(n, QStringLiteral("ETIQUETTE_COULEUR")),
                          screen.etiquetteCouleur,
                          QStringLiteral("le fond des étiquettes sera noir"));
        }
        for (int m = 1; m <= screen.pairs.size(); ++m) {
            linkingItem(report, ExerciseReport::key(n, m, QStringLiteral("GAUCHE_XYLH")),
                        kinds.left, picture,
                        QStringLiteral("l'élément gauche de la paire %1").arg(m));
            linkingItem(report, ExerciseReport::key(n, m, QStringLiteral("DROITE_XYLH")),
                        kinds.right, picture,
                        QStringLiteral("l'élément droit de la paire %1").arg(m));
        }
    });
}

void check(ExerciseReport &report, const SortingExercise &exercise) {
    eachScreen(exercise, [&](int n, const SortingScreen &screen) {
        report.frame(n, screen, SortingExercise::noBackground());
        if (refused(report, exercise, n, QStringLiteral("NB_COL"))) {
            return;
        }
        if (screen.columns < 1 || screen.rows < 1) {
            report.fault(ExerciseReport::key(n, screen.columns < 1 ? QStringLiteral("NB_COL")
                                                                   : QStringLiteral("NB_LIGN")),
                         QStringLiteral("la photo est coupée en %1 lignes de %2 cases : il n'y "
                                        "a aucune pièce à placer.")
                             .arg(screen.rows)
                             .arg(screen.columns));
        }
        report.picture(ExerciseReport::key(n, QStringLiteral("PHOTO")), screen.photo,
                       QStringLiteral("la photo à découper de l'écran %1").arg(n));
    });
}

// The pictures of items that the player shows.
template <typename Screen, typename Shown>
void itemPictures(ExerciseReport &report, int n, const Screen &screen, const Shown &shown) {
    for (int k = 1; k <= screen.items.size(); ++k) {
        const auto &item = screen.items.at(k - 1);
        if (shown(item)) {
            report.picture(ExerciseReport::key(n, k, QStringLiteral("VUE_FICHIER")), item.picture,
                           QStringLiteral("l'image de l'élément %1").arg(k));
        }
    }
}

void check(ExerciseReport &report, const SequenceExercise &exercise) {
    eachScreen(exercise, [&](int n, const SequenceScreen &screen) {
        report.frame(n, screen);
        if (refused(report, exercise, n, QStringLiteral("NB_ZONES"))) {
            return;
        }
        count(report, n, QStringLiteral("NB_ZONES"), SequenceExercise::kMostItems, false);
        itemPictures(report, n, screen, [](const SequenceItem &) { return true; });
    });
}

void check(ExerciseReport &report, const TableExercise &exercise) {
    eachScreen(exercise, [&](int n, const TableScreen &screen) {
        report.frame(n, screen);
        if (refused(report, exercise, n, QStringLiteral("NB_ZONES"))) {
            return;
        }
        count(report, n, QStringLiteral("NB_ZONES"), TableExercise::kMostItems, false);
        itemPictures(report, n, screen,
                     [](const TableItem &item) { return item.kind != TableItem::Kind::Other; });
    });
}

// The exercise read as its player reads it, then checked.
template <typename Exercise> void readAndCheck(ExerciseReport &report) {
    RandomSource random;
    random.setFixedSeed(1);
    check(report, Exercise::read(report.file(), random));
}

} // namespace

namespace PlayerChecks {

const QList<Player> &players() {
#define SUITE_PLAYER_CHECK(Class, Exercise, program, variable)                                     \
    {QStringLiteral(#Class), readAndCheck<Exercise>},
    static const QList<Player> kPlayers = {SUITE_PLAYERS(SUITE_PLAYER_CHECK)};
#undef SUITE_PLAYER_CHECK
    return kPlayers;
}

} // namespace PlayerChecks
