/*
 * Links lesson codes to exercise screen classes by filling the table it is given; the codes are
 * the keys by which the table later finds a screen.
 */
#include "screenregistry.h"

#include "d1_recycle_syllabes.h"
#include "d2_decouper_le_mot.h"
#include "d4_mots_melanges.h"
#include "e1_nb_syllabes.h"
#include "e2_entends.h"
#include "e4_commence_fini.h"
#include "e5_montrer.h"
#include "o1_remise_en_ordre.h"
#include "r1_mots_vers_images.h"
#include "r2_trouver_la_legende.h"
#include "r4_occurrences_mot.h"
#include "r5_mot_dans_grille.h"
#include "r8_syllabe_fausse.h"
#include "screentable.h"

void registerExerciseScreens(ScreenTable &table) {
    table.add<E1_nb_syllabes>({QStringLiteral("e1")});
    table.add<E2_entends>({QStringLiteral("e2")});
    // Several codes may share one class, as e4 and e7 do here. A code must appear once in the
    // whole list, because the table's insert replaces an earlier entry and the last class would
    // take its lines.
    table.add<E4_commence_fini>({QStringLiteral("e4"), QStringLiteral("e7")});
    table.add<E5_montrer>({QStringLiteral("e5"), QStringLiteral("c2")});
    table.add<O1_remise_en_ordre>({QStringLiteral("o1")});
    table.add<D1_Recycle_syllabes>({QStringLiteral("d1")});
    table.add<D2_decouper_le_mot>({QStringLiteral("d2")});
    table.add<D4_Mots_melanges>({QStringLiteral("d4")});
    table.add<R1_mots_vers_images>({QStringLiteral("r1")});
    table.add<R2_trouver_la_legende>({QStringLiteral("r2")});
    table.add<R4_occurrences_mot>({QStringLiteral("r4")});
    table.add<R5_Mot_dans_grille>({QStringLiteral("r5")});
    table.add<R8_syllabe_fausse>({QStringLiteral("r8"), QStringLiteral("r7")});
}
