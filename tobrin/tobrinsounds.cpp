/*
 * Turns short names into sound. A name is first looked up as a recording under the folder given at
 * construction; when none is found, a line falls back to text from a fixed table, handed to the
 * speech service, and an effect falls back to silence. The lookup is made anew on each call, as no
 * result is kept here.
 */
#include "tobrinsounds.h"

#include "fileservices.h"
#include "services.h"
#include "soundchannel.h"
#include "speech.h"
#include "windowsname.h"

#include <QHash>

TobrinSounds::TobrinSounds(const QString &folder) : folder_(folder) {}

QString TobrinSounds::words(const QString &name) {
    static const QHash<QString, QString> table = {
        {QStringLiteral("bonjour"),
         QStringLiteral("Bonjour ! Je suis Tobrin. Aide-moi à traverser le village. "
                        "Clique sur le dé !")},
        {QStringLiteral("atoi"), QStringLiteral("À toi ! Clique sur le dé.")},
        {QStringLiteral("defi"), QStringLiteral("Une case défi ! Joue bien, et j'avance.")},
        {QStringLiteral("bravo"), QStringLiteral("Bravo ! Tu as réussi. J'avance de deux cases !")},
        {QStringLiteral("dommage"),
         QStringLiteral("Ce n'est pas grave. Je reste ici, et on relance le dé.")},
        {QStringLiteral("absent"),
         QStringLiteral("Ce jeu ne veut pas s'ouvrir. Tant pis, on continue !")},
        {QStringLiteral("arrivee"),
         QStringLiteral("Hourra ! Nous sommes au bout du chemin. Merci, et bravo !")},
    };
    // A name missing from the table gives an empty string, with no message about it.
    return table.value(name);
}

QString TobrinSounds::recorded(const QString &name) const {
    // The order decides: with both pas.wav and pas.mp3 present, the .wav is played.
    for (const QString &extension : {QStringLiteral(".wav"), QStringLiteral(".mp3")}) {
        const QString path =
            resolveWindowsName(folder_, QStringLiteral("sons/") + name + extension);
        if (FichierExiste(path)) {
            return path;
        }
    }
    return {};
}

void TobrinSounds::say(const QString &name) {
    const QString file = recorded(name);
    if (!file.isEmpty()) {
        Services::sound().JoueSon(file);
    } else {
        Services::speech().speak(words(name));
    }
}

// Effects have no entry in words(), so there is no text to speak in place of a recording.
void TobrinSounds::play(const QString &name) {
    const QString file = recorded(name);
    if (!file.isEmpty()) {
        Services::sound().JoueSon(file);
    }
}
