/*
 * Answers a request for help on the raw command line, before any Qt application object is needed,
 * and supplies the paragraph on folders that the programs' help texts share.
 */
#include "commandlinehelp.h"

#include <cstdio>
#include <cstring>

namespace CommandLineHelp {

bool printIfAsked(int argc, char *argv[], const QString &text) {
    for (int i = 1; i < argc; ++i) {
        // Only whole arguments match, and the first one found ends the search, so the text is
        // printed once. Ending the program is left to the caller.
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(text.toUtf8().constData(), stdout);
            return true;
        }
    }
    return false;
}

QString folderRule(const QString &program, const QString &variable) {
    return QStringLiteral(
               "Dossier du programme :\n"
               "  %2 (s'il est défini) nomme le dossier de travail, par exemple celui\n"
               "  de l'école sur le réseau ; il est utilisé tel quel.\n"
               "  Sinon, une fois installé, %1 travaille dans son contenu de\n"
               "  <préfixe>/share/tilvano/%3/ s'il peut y écrire, sinon dans une copie\n"
               "  faite au premier lancement dans ~/.local/share/tilvano/%3/\n"
               "  (ou $XDG_DATA_HOME/tilvano/%3/), où restent les résultats des élèves.\n"
               "  Hors installation, c'est le dossier de l'exécutable.\n")
        .arg(program, variable, program.toLower());
}

} // namespace CommandLineHelp
