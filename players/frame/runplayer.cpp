/*
 * Sets up and runs a whole player: the start checks, the stage's scale, the folders in a
 * PlayerState, the window from the factory, then the event loop. The first exercise comes from the
 * command line or the choice window, and later ones from the chooser given to the window. The
 * state and the window are locals of runPlayer, which the callbacks refer to and which last until
 * the loop has ended.
 */
#include "runplayer.h"

#include "choisitexercice.h"
#include "commandlinehelp.h"
#include "gamechoice.h"
#include "ownerbehind.h"
#include "playerstate.h"
#include "programfolder.h"
#include "programstart.h"
#include "services.h"
#include "tempfolder.h"
#include "textfile.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

namespace {

QString help(const QString &name, const QString &variable, const QString &what) {
    const QString command = name.toLower();
    // The values go in with one arg() call, so a % sign inside one of them is not taken for a
    // place to fill. The last part is filled separately, and there %1 is the variable and %2 the
    // command.
    return QStringLiteral("Utilisation : %1 [exercice.dat | motif]\n"
                          "              %1 --help\n"
                          "\n"
                          "%2, %3.\n"
                          "\n"
                          "Sans argument, la fenêtre « Choix de l'exercice » propose les\n"
                          "exercices du dossier parties/ ; le bilan de chaque exercice peut\n"
                          "être imprimé. Avec un nom de fichier, ou un motif comme *.dat dont un\n"
                          "fichier est tiré au hasard, %2 joue ce seul exercice pour le jeu\n"
                          "compagnon et lui répond par PRESENTE.FLG et vosk.dat dans le dossier\n"
                          "temporaire de l'utilisateur.\n"
                          "\n")
               .arg(command, name, what) +
           CommandLineHelp::folderRule(name, variable) +
           QStringLiteral("\n"
                          "Ce qu'il lit : les exercices parties/*.dat et les images, sons et\n"
                          "fiches qu'ils nomment, ses propres sons et images dans ressourc/.\n"
                          "\n"
                          "Variables :\n"
                          "  %1  le dossier de travail (voir plus haut)\n"
                          "  PLAYERS_DELETE_PASSWORD  le mot de passe qui permet d'effacer un\n"
                          "      exercice dans la fenêtre de choix\n"
                          "  TMPDIR  le dossier temporaire, s'il n'appartient qu'à l'utilisateur\n"
                          "\n"
                          "Voir aussi : man %2\n")
               .arg(variable, command);
}

} // namespace

int runPlayer(int argc, char *argv[], const QString &name, const QString &what,
              const char *folderVariable, const PlayerFactory &factory) {
    const ProgramStart start(argc, argv, help(name, QString::fromLatin1(folderVariable), what),
                             name.toUpper());
    // Nothing more to do, as after "--help": this is a normal end, hence 0.
    if (!start.goesOn()) {
        return 0;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Before the factory runs, because the window's constructor already places its controls with
    // this scale. Without a screen the scale stays as it was.
    if (screen != nullptr) {
        TwipsStage::setProgramScale(
            TwipsStage::fitScale(PlayerWindow::kPictureArea, screen->availableGeometry().size()));
    }
    PlayerState state;
    state.programFolder = programFolder(folderVariable);
    // The slash at the end is needed: file names are appended straight to these folders, as
    // PlayerWindow does with its result sounds.
    state.partiesFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("parties")));
    state.ressourcFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("ressourc")));
    state.executable = PlayerState::executableOf(name);
    state.folderVariable = QString::fromLatin1(folderVariable);
    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString &folder : {DossierTemp(), state.programFolder}) {
        TextFile::removeLeftovers(folder);
    }

    // The chooser is made before the window it needs as parent, so it captures this pointer by
    // reference and reads it when called, after it has been filled in below.
    PlayerWindow *shown = nullptr;
    const std::unique_ptr<PlayerWindow> window =
        factory(state, [&state, &shown] { return ChoisitExercice(state, {}, shown); });
    shown = window.get();
    if (screen != nullptr) {
        window->setGeometry(screen->availableGeometry());
    }
    if (GameChoice::commandLine(arguments).isEmpty()) {
        // The choice window is drawn first, then the black window behind it.
        new OwnerBehind(*window, [shown] { shown->showMaximized(); });
    } else {
        window->showMaximized();
    }
    // Runs once exec() below has started the loop, so that the choice window and a possible end of
    // the program happen inside it. The captures by reference hold because this function does not
    // return before the loop does.
    QTimer::singleShot(0, window.get(), [&] {
        window->DemarreExercice(ChoisitExercice(state, arguments, window.get()));
    });
    const int result = QApplication::exec();
    // After the loop, while the window and the state still exist.
    Services::shutDown();
    return result;
}
