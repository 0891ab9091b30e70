/*
 * Supplies a table of faulty exercises, each paired with the refusal it must cause. The function
 * first defines small correct fragments, then makes each row by joining them, leaving something
 * out, or changing one value in a copy. Two rows common to all five players come first, followed
 * by rows particular to each player. A row therefore carries both the input (player and lines) and
 * the expected result (key and says).
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Exercise files with a teacher's mistake that would leave a child on a screen that
// cannot be finished, or score what was not played: each player refuses them when
// it reads them, and the checker names them at the key they are about. Their
// pictures are "fond.png" (640 x 480) and "piece.png" (60 x 60) of the exercises
// folder.
struct BrokenExercise {
    const char *player;  // "Brindel"
    const char *mistake; // the row's name
    // Raw bytes with CR LF line ends, one [KEY]value per line. Keys of a screen start with its
    // number, here 01.
    QByteArray lines;    // the file after its title and its player
    // Brackets are part of the text. The key need not occur in lines: when two pairs are counted
    // but one is written, the refusal is about [01_02_GAUCHE_XYLH], which is absent.
    QString key;         // the key the refusal is about; empty for the whole file
    // Compare it as a fragment, not as the whole message: some values begin or stop in the middle
    // of a sentence, such as "est hors de l'image".
    QString says;        // a part of the refusal's message
};

// Being inline, it can be defined in this header and included by several sources without a
// duplicate definition at link time.
inline QList<BrokenExercise> brokenExercises() {
    // Starts most rows so that a missing background is not a second mistake. Read at 15 twips a
    // pixel, the 640 x 480 picture spans 9600 x 7200: the correct pair's right element ends at
    // 5000 + 900 = 5900, inside it, while one placed at 12000 begins beyond its edge.
    const QByteArray fond = "[01_FOND]fond.png\r\n";
    // A pair, a zone, an item of each player that is right, to add broken ones to.
    const QByteArray pair = "[01_01_GAUCHE_XYLH]600|600|900|900\r\n"
                            "[01_01_DROITE_XYLH]5000|600|900|900\r\n";
    // GAGNE]1 marks a zone to find; the "traps only" row turns it into 0, leaving nothing to find.
    // Rows edit a QByteArray copy because replace() works in place and this fragment is const. The
    // searched text, such as ZONE_X]600, must stay in step with the values here: if nothing
    // matches, replace() changes nothing and the row holds a correct exercise.
    const QByteArray zone = "[01_01_ZONE_X]600\r\n[01_01_ZONE_Y]600\r\n[01_01_ZONE_L]900\r\n"
                            "[01_01_ZONE_H]900\r\n[01_01_ZONE_GAGNE]1\r\n";
    // The item has two places, VUE and ORIGINE. The "slot at a negative place" row changes only
    // VUE_Y to -600, yet expects the refusal at VUE_X: a bad place is reported at its X key
    // whichever value is wrong. The zone of width 0 is likewise reported at ZONE_X.
    const QByteArray ordered = "[01_01_VUE_FICHIER]piece.png\r\n[01_01_VUE_X]600\r\n"
                               "[01_01_VUE_Y]600\r\n[01_01_ORIGINE_X]3000\r\n"
                               "[01_01_ORIGINE_Y]3000\r\n";
    // Unlike the fragment above it, this one needs a VUE_TYPE. When a second item is counted but
    // not written, its type and picture are both missing, and the refusal expected is the one
    // about the type.
    const QByteArray placed = "[01_01_VUE_FICHIER]piece.png\r\n[01_01_VUE_TYPE]image\r\n"
                              "[01_01_VUE_X]3000\r\n[01_01_VUE_Y]3000\r\n";
    // Two columns by one line give 2 cells, numbered from 00, whereas pairs, zones and items start
    // at 01. No cell has a VUE_TYPE here, so a row must add "Active" to get a piece to place;
    // "Inactive", "actif" or no type at all leaves none.
    const QByteArray grid = "[01_PHOTO]piece.png\r\n[01_NB_COL]2\r\n[01_NB_LIGN]1\r\n";
    QList<BrokenExercise> broken;
    for (const char *player : {"Brindel", "Tamsor", "Quivet", "Zalmon", "Kestrin"}) {
        // With no lines at all there is no key to point at, so the expected key is empty. Among
        // all the rows, only the two added in this loop have an empty key.
        broken.append({player, "no screen", {}, {}, QStringLiteral("aucun écran")});
        // A key without a screen number does not make a screen, so the refusal is the same as for
        // an empty body.
        broken.append(
            {player, "a title only", "[DISCIPLINE]Lecture\r\n", {}, QStringLiteral("aucun écran")});
    }
    // Rows with too many elements write only the count, not the elements, so the limit has to be
    // reported rather than the first missing element. Tamsor's count is a product: 6 columns by 5
    // lines make 30 cells, above its 25. Zalmon's 27 is just one over its 26. The missing
    // background row writes its own FOND line instead of starting from fond, which would give the
    // key twice.
    broken += QList<BrokenExercise>{
        {"Brindel", "no pair", fond + "[01_NB_ZONES]0\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("l'écran 1 n'a aucune paire à relier")},
        {"Brindel", "negative count", fond + "[01_NB_ZONES]-2\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("le nombre -2 est négatif")},
        {"Brindel", "more pairs counted than written", fond + "[01_NB_ZONES]2\r\n" + pair,
         QStringLiteral("[01_02_GAUCHE_XYLH]"),
         QStringLiteral("la place de l'élément gauche de la paire 2 n'est pas donnée")},
        {"Brindel", "a dot at a negative place",
         fond + "[01_TYPE_ZONE]4\r\n[01_NB_ZONES]1\r\n[01_01_GAUCHE_XYLH]-900|600|0|0\r\n"
                "[01_01_DROITE_XYLH]5000|600|0|0\r\n",
         QStringLiteral("[01_01_GAUCHE_XYLH]"), QStringLiteral("est hors de l'image")},
        {"Brindel", "a zone wholly off the picture",
         fond + "[01_NB_ZONES]1\r\n[01_01_GAUCHE_XYLH]600|600|900|900\r\n"
                "[01_01_DROITE_XYLH]12000|600|900|900\r\n",
         QStringLiteral("[01_01_DROITE_XYLH]"), QStringLiteral("est en dehors de l'image")},
        {"Brindel", "too many pairs", fond + "[01_NB_ZONES]30\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("L'écran 1 a 30 paires d'éléments à relier : Brindel n'en montre que 25.")},
        {"Tamsor", "a grid of no cell", fond + "[01_PHOTO]piece.png\r\n[01_NB_COL]0\r\n",
         QStringLiteral("[01_NB_COL]"), QStringLiteral("il n'y a aucune pièce à placer")},
        {"Tamsor", "a negative count",
         fond + "[01_PHOTO]piece.png\r\n[01_NB_COL]2\r\n[01_NB_LIGN]-1\r\n",
         QStringLiteral("[01_NB_LIGN]"), QStringLiteral("il n'y a aucune pièce à placer")},
        {"Tamsor", "no piece to place", fond + grid + "[01_00_VUE_TYPE]Inactive\r\n",
         QStringLiteral("[01_NB_COL]"), QStringLiteral("l'écran 1 n'a aucune pièce à placer")},
        {"Tamsor", "every piece of a kind it does not show",
         fond + grid + "[01_00_VUE_TYPE]actif\r\n[01_01_VUE_TYPE]actif\r\n",
         QStringLiteral("[01_NB_COL]"), QStringLiteral("l'écran 1 n'a aucune pièce à placer")},
        {"Tamsor", "a missing photo",
         fond + "[01_PHOTO]absente.png\r\n[01_NB_COL]1\r\n[01_NB_LIGN]1\r\n"
                "[01_00_VUE_TYPE]Active\r\n",
         QStringLiteral("[01_PHOTO]"),
         QStringLiteral("la photo à découper de l'écran 1 est introuvable ou illisible")},
        {"Tamsor", "a piece at a negative place",
         fond + grid + "[01_00_VUE_TYPE]Active\r\n[01_00_VUE_X]-600\r\n[01_00_VUE_Y]600\r\n",
         QStringLiteral("[01_00_VUE_X]"), QStringLiteral("est hors de l'image")},
        {"Tamsor", "too many cells", fond + "[01_NB_COL]6\r\n[01_NB_LIGN]5\r\n",
         QStringLiteral("[01_NB_COL]"),
         QStringLiteral("L'écran 1 coupe sa photo en 30 cases (5 lignes de 6) : Tamsor n'en "
                        "montre que 25.")},
        {"Quivet", "no zone", fond + "[01_NB_ZONES]0\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("l'écran 1 n'a aucune zone à trouver")},
        {"Quivet", "traps only",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(zone).replace("GAGNE]1", "GAGNE]0"),
         QStringLiteral("[01_NB_ZONES]"), QStringLiteral("l'écran 1 n'a aucune zone à trouver")},
        {"Quivet", "a negative count", fond + "[01_NB_ZONES]-1\r\n",
         QStringLiteral("[01_NB_ZONES]"), QStringLiteral("le nombre -1 est négatif")},
        {"Quivet", "a zone to find wholly off the picture",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(zone).replace("ZONE_X]600", "ZONE_X]-3000"),
         QStringLiteral("[01_01_ZONE_X]"), QStringLiteral("la zone 1 (-3000, 600")},
        {"Quivet", "a zone to find of no size",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(zone).replace("ZONE_L]900", "ZONE_L]0"),
         QStringLiteral("[01_01_ZONE_X]"), QStringLiteral("la zone 1 n'a ni largeur ni hauteur")},
        {"Quivet", "a missing background",
         QByteArray("[01_FOND]absente.png\r\n[01_NB_ZONES]1\r\n") + zone,
         QStringLiteral("[01_FOND]"),
         QStringLiteral("l'image de fond de l'écran 1 est introuvable ou illisible")},
        {"Zalmon", "no item", fond + "[01_NB_ZONES]0\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("l'écran 1 n'a aucun élément à remettre dans l'ordre")},
        {"Zalmon", "a negative count", fond + "[01_NB_ZONES]-3\r\n",
         QStringLiteral("[01_NB_ZONES]"), QStringLiteral("le nombre -3 est négatif")},
        {"Zalmon", "more items counted than written", fond + "[01_NB_ZONES]2\r\n" + ordered,
         QStringLiteral("[01_02_VUE_FICHIER]"),
         QStringLiteral("l'image de l'élément 2 est introuvable ou illisible")},
        {"Zalmon", "a missing picture",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(ordered).replace("piece.png", "absente.png"),
         QStringLiteral("[01_01_VUE_FICHIER]"),
         QStringLiteral("l'image de l'élément 1 est introuvable ou illisible")},
        {"Zalmon", "a slot at a negative place",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(ordered).replace("VUE_Y]600", "VUE_Y]-600"),
         QStringLiteral("[01_01_VUE_X]"), QStringLiteral("est hors de l'image")},
        {"Zalmon", "too many items", fond + "[01_NB_ZONES]27\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("L'écran 1 a 27 éléments : Zalmon n'en montre que 26.")},
        {"Kestrin", "no item", fond + "[01_NB_ZONES]0\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("l'écran 1 n'a aucun élément à placer")},
        {"Kestrin", "a negative count", fond + "[01_NB_ZONES]-1\r\n",
         QStringLiteral("[01_NB_ZONES]"), QStringLiteral("le nombre -1 est négatif")},
        {"Kestrin", "more items counted than written", fond + "[01_NB_ZONES]2\r\n" + placed,
         QStringLiteral("[01_02_VUE_TYPE]"),
         QStringLiteral("l'élément 2 n'a pas de type (image, modèle ou parasite)")},
        {"Kestrin", "a kind it does not know",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(placed).replace("TYPE]image", "TYPE]photo"),
         QStringLiteral("[01_01_VUE_TYPE]"),
         QStringLiteral("l'élément 1 a le type « photo », que Kestrin ne connaît pas")},
        {"Kestrin", "a missing picture",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(placed).replace("piece.png", "absente.png"),
         QStringLiteral("[01_01_VUE_FICHIER]"),
         QStringLiteral("l'image de l'élément 1 est introuvable ou illisible")},
        {"Kestrin", "a cell at a negative place",
         fond + "[01_NB_ZONES]1\r\n" + QByteArray(placed).replace("VUE_X]3000", "VUE_X]-3000"),
         QStringLiteral("[01_01_VUE_X]"), QStringLiteral("est hors de l'image")},
        {"Kestrin", "too many items", fond + "[01_NB_ZONES]30\r\n", QStringLiteral("[01_NB_ZONES]"),
         QStringLiteral("L'écran 1 a 30 éléments : Kestrin n'en montre que 26.")},
    };
    // Each call builds a new list. The player and mistake pointers in it stay valid after the
    // return, because string literals last as long as the program.
    return broken;
}
