/*
 * Picks the exercise to play, from the command line or through the choice window. A command line
 * that is not empty decides alone: its file name, or one file drawn from its pattern, is returned
 * without opening Choix_exo. Otherwise that window runs until the user answers, and its choice is
 * returned.
 */
#include "choisitexercice.h"

#include "choix_exo.h"
#include "dialogs.h"
#include "fileservices.h"
#include "gamechoice.h"
#include "handoff.h"
#include "playerstate.h"
#include "randomsource.h"
#include "services.h"

#include <QDir>
#include <QPushButton>

QString ChoisitExercice(PlayerState &state, const QStringList &arguments, QWidget *parent) {
    const QString commandLine = GameChoice::commandLine(arguments);
    if (!commandLine.isEmpty()) {
        QString name;
        if (!GameChoice::isPattern(commandLine)) {
            name = commandLine;
        } else {
            const QStringList files = GameChoice::candidates(state.partiesFolder, commandLine);
            // With no match the name stays empty; the draw is skipped, as its range would run from
            // 0 to -1.
            if (!files.isEmpty()) {
                Services::random().seedFromClock();
                name = files.at(Services::random().uniform(0, static_cast<int>(files.size()) - 1));
            }
        }
        state.threshold = Handoff::threshold();
        return name;
    }
    if (!DossierExiste(state.partiesFolder)) {
        Services::dialogs().warning(
            QStringLiteral("Problème"),
            QStringLiteral("Le dossier des exercices est introuvable :\n%1\n\nIl se trouve dans "
                           "le dossier du programme, ou dans celui que nomme la variable %2.")
                .arg(QDir::toNativeSeparators(state.partiesFolder), state.folderVariable));
    }
    Choix_exo choice(state, parent);
    choice.btn_annuler->setText(QStringLiteral("&Quitter"));
    choice.exec();
    state.threshold = -1;
    return choice.chosen().value_or(QString());
}
