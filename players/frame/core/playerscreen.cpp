/*
 * Copies the keys common to every screen from one section into the fields; the two button zones
 * stay raw text until ExerciseScreens::rectangle parses them, and score is left as it was.
 */
#include "playerscreen.h"

void PlayerScreen::readFrame(const ExerciseFile::Section &keys) {
    fond = keys.value(QStringLiteral("FOND"));
    consigneOrale = keys.value(QStringLiteral("CONSIGNE_ORALE"));
    consigneEcrite = keys.value(QStringLiteral("CONSIGNE_ECRITE"));
    consigneCouleur = keys.integer(QStringLiteral("CONSIGNE_COULEUR"));
    consigneTaille = keys.integer(QStringLiteral("CONSIGNE_TAILLE"));
    consigneX = keys.twips(QStringLiteral("CONSIGNE_X"));
    consigneY = keys.twips(QStringLiteral("CONSIGNE_Y"));
    btnQuit = keys.value(QStringLiteral("BTN_QUIT"));
    btnExplic = keys.value(QStringLiteral("BTN_EXPLIC"));
}
