/*
 * Moves a linking screen between the key document and a Screen value. read() takes the look, then
 * the pairs up to the count; write() puts them back under the same keys and leaves the count and
 * the pairs' entries to ExerciseDraft::writeItems. Between the two, the Screen is a plain copy
 * that can be edited without touching the document.
 */
#include "linkingdraft.h"

#include "exercisedraft.h"
#include "keyfile.h"

namespace {

// read() and write() pick these by position: left item, right item, label text. A change of order
// must be made in both.
const QStringList kPairKeys{"GAUCHE_XYLH", "DROITE_XYLH", "ETIQUETTE_TEXTE"};

} // namespace

namespace LinkingDraft {

Screen read(const KeyDocument &document, int screen) {
    const auto number = [&](const char *name) {
        return KeyFile::integer(
            document.value(ExerciseDraft::screenKey(screen, QString::fromLatin1(name))));
    };
    Screen linking;
    linking.typeZone = number("TYPE_ZONE");
    linking.couleur = number("COULEUR");
    linking.epaisseurLien = number("EPAISSEUR_LIEN");
    linking.taillePolice = number("TAILLE_POLICE");
    // A 1 under this key sets opaqueLabels, and write() keeps the same sense; neither side can be
    // turned round alone.
    linking.opaqueLabels = number("ETIQUETTE_TRANSPARENTE") == 1;
    linking.etiquetteCouleur = number("ETIQUETTE_COULEUR");
    linking.bordure = number("BORDURE") == 1;
    const int count = ExerciseDraft::itemCount(document, screen, kMostPairs);
    // Entries are numbered from 1 in the document but from 0 in the list, hence the "number - 1"
    // in write().
    for (int item = 1; item <= count; ++item) {
        const auto value = [&](int key) {
            return document.value(ExerciseDraft::itemKey(screen, item, kPairKeys.at(key)));
        };
        linking.pairs.append(
            {ExerciseDraft::rectangle(value(0)), ExerciseDraft::rectangle(value(1)), value(2)});
    }
    return linking;
}

void write(KeyDocument &document, int screen, const Screen &linking) {
    const auto setNumber = [&](const char *name, int number) {
        document.setNumber(ExerciseDraft::screenKey(screen, QString::fromLatin1(name)), number);
    };
    // A flag that reads as the file has it is left as written (a 2 reads as 0).
    const auto setFlag = [&](const char *name, bool on) {
        const QString key = ExerciseDraft::screenKey(screen, QString::fromLatin1(name));
        if ((KeyFile::integer(document.value(key)) == 1) != on) {
            document.setNumber(key, on ? 1 : 0);
        }
    };
    setNumber("TYPE_ZONE", linking.typeZone);
    setNumber("COULEUR", linking.couleur);
    setNumber("EPAISSEUR_LIEN", linking.epaisseurLien);
    setNumber("TAILLE_POLICE", linking.taillePolice);
    setFlag("ETIQUETTE_TRANSPARENTE", linking.opaqueLabels);
    setNumber("ETIQUETTE_COULEUR", linking.etiquetteCouleur);
    setFlag("BORDURE", linking.bordure);
    // Pairs past the limit are not written: of 30, the first 25 are. The type is named because
    // size() and kMostPairs differ in theirs, and std::min takes a single one.
    const auto count = static_cast<int>(std::min<qsizetype>(linking.pairs.size(), kMostPairs));
    ExerciseDraft::writeItems(document, screen, count, kPairKeys, [&](int number) {
        const Pair &pair = linking.pairs.at(number - 1);
        const auto key = [&](int which) {
            return ExerciseDraft::itemKey(screen, number, kPairKeys.at(which));
        };
        ExerciseDraft::writeRectangle(document, key(0), pair.left);
        ExerciseDraft::writeRectangle(document, key(1), pair.right);
        document.setValue(key(2), pair.text);
    });
}

} // namespace LinkingDraft
