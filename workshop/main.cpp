/*
 * Starts the teachers' program in one of three ways: it prints the help, writes a text report, or
 * opens the workshop window. The folders come from the command line or, when none is given, from
 * environment variables, and go with the table of exercise screens to the report or the window.
 * The help and the choice of platform come before the QApplication, because the platform is picked
 * when that object is built.
 */
#include "commandlinehelp.h"
#include "desktopsetup.h"
#include "hyphenpatterns.h"
#include "screenregistry.h"
#include "screentable.h"
#include "services.h"
#include "suiteplayers.h"
#include "syllableproposer.h"
#include "textreport.h"
#include "workshopwindow.h"

#include <cstdio>
#include <QApplication>
#include <QTextStream>

namespace {

// Each entry ends with its own comma, so the entries that SUITE_PLAYERS strings together form a
// list; that is why TOBRIN_DIR follows the macro below without a comma.
#define SUITE_PLAYER_NAME(Class, Exercise, program, variable) QStringLiteral(#Class),
#define SUITE_PLAYER_VARIABLE(Class, Exercise, program, variable) QStringLiteral(variable),
const QStringList kPlayers = {SUITE_PLAYERS(SUITE_PLAYER_NAME)};
const QStringList kVariables = {QStringLiteral("TILVANO_DIR"),
                                SUITE_PLAYERS(SUITE_PLAYER_VARIABLE) QStringLiteral("TOBRIN_DIR")};
#undef SUITE_PLAYER_NAME
#undef SUITE_PLAYER_VARIABLE

// The folders of the suite's programs that their variables name, when no folder is given.
QStringList programFolders() {
    QStringList folders;
    for (const QString &variable : kVariables) {
        // An unset variable reads as an empty string, so unset and empty ones are both passed
        // over.
        const QString folder = qEnvironmentVariable(qPrintable(variable));
        if (!folder.isEmpty()) {
            folders.append(folder);
        }
    }
    return folders;
}

const char *kHelp =
    "Utilisation : verificateur [--texte] [dossier...]\n"
    "              verificateur --help\n"
    "\n"
    "L'atelier des enseignants. Sa première pièce vérifie les leçons de Tilvano et\n"
    "les exercices des joueurs avant de les donner aux élèves : lignes qu'un écran\n"
    "refuse, images et sons manquants ou illisibles,\n"
    "zones hors de l'image, fichiers écrits ni en Windows-1252 ni en UTF-8. Chaque\n"
    "problème est donné avec son fichier et sa ligne.\n"
    "Les joueurs : %1.\n"
    "\n"
    "Dans le dossier de Tobrin, le jeu compagnon, ses réglages (reglages.txt) : les\n"
    "valeurs qu'il ne prend pas, les joueurs qu'il ne connaît pas, et les défis dont\n"
    "les exercices ne sont pas dans le dossier du joueur.\n"
    "\n"
    "Un dossier peut être celui de Tilvano, celui d'un joueur, celui de Tobrin, ou un\n"
    "dossier qui en contient plusieurs. Sans dossier, ceux que nomment ces variables\n"
    "sont vérifiés : %2.\n"
    "\n"
    "  --texte  écrit un problème par ligne au lieu d'ouvrir la fenêtre, et finit\n"
    "           avec le code 0 si tout est bon, 1 s'il y a quelque chose à corriger,\n"
    "           2 s'il n'y avait rien à vérifier.\n"
    "\n"
    "La vérification ne modifie aucun fichier. La pièce des leçons écrit les leçons\n"
    "de Tilvano ligne par ligne : elle propose la coupe des mots en syllabes, vérifie\n"
    "chaque ligne pendant la frappe, fait dire les mots par la voix française, importe\n"
    "leurs images et leurs sons, et fait essayer chaque ligne sur son écran.\n"
    "\n"
    "Voir aussi : man verificateur\n";

} // namespace

int main(int argc, char *argv[]) {
    const QString help = QString::fromUtf8(kHelp).arg(kPlayers.join(QStringLiteral(", ")),
                                                      kVariables.join(QStringLiteral(", ")));
    if (CommandLineHelp::printIfAsked(argc, argv, help)) {
        return 0;
    }
    bool text = false;
    // Read from argv by hand, since QApplication::arguments() needs the application that is built
    // further down.
    for (int i = 1; i < argc; ++i) {
        text = text || qstrcmp(argv[i], "--texte") == 0;
    }
    if (text && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The report on the command line shows no window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    QStringList folders = QApplication::arguments().mid(1);
    // Taken out so that the option is not treated as a folder, and so that --texte alone still
    // falls back on the variables.
    folders.removeAll(QStringLiteral("--texte"));
    if (folders.isEmpty()) {
        folders = programFolders();
    }
    ScreenTable screens;
    registerExerciseScreens(screens);
    if (text) {
        QTextStream out(stdout);
        return TextReport::run(folders, screens, out);
    }
    // The French hyphenation patterns, read once for the whole workshop.
    const HyphenPatterns patterns;
    // The proposer keeps a reference to the patterns, so they must be declared before it and
    // outlive it.
    const SyllableProposer proposer(patterns);
    WorkshopWindow window(screens, proposer, folders);
    window.show();
    const int result = QApplication::exec();
    // Runs once the event loop has ended, while the window and the application still exist; they
    // are destroyed when main returns.
    Services::shutDown();
    return result;
}
