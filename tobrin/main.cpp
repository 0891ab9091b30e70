/*
 * Starts the game: it handles the command line, finds Tobrin's folder, loads the settings and the
 * picture from there, then runs the event loop until the game ends. The settings and picture are
 * ready before the window is built, and both have fallbacks, so a missing file does not stop the
 * start.
 */
#include "commandlinehelp.h"
#include "fileservices.h"
#include "picturefile.h"
#include "programfolder.h"
#include "programstart.h"
#include "services.h"
#include "tobrinsettings.h"
#include "tobrinwindow.h"
#include "windowsname.h"

#include <QApplication>
#include <QPixmap>

namespace {

QString help() {
    // The bounds and defaults quoted in this text are typed by hand. They repeat the constants of
    // TobrinSettings (8 to 60 squares, 2 to 10 between challenges, 65, 24 and 4) and the 1 to 100
    // passed in parse(), so a change there must be made here too.
    return QStringLiteral(
               "Utilisation : tobrin [--help]\n"
               "\n"
               "Tobrin, le jeu compagnon : Tilvano le lance après une bonne note. L'enfant\n"
               "lance le dé (clic ou barre d'espace) et Tobrin avance sur le chemin du\n"
               "village. Sur une case défi, un joueur (Brindel, Tamsor, Quivet, Zalmon ou\n"
               "Kestrin) s'ouvre sur un de ses exercices ; réussi, il fait avancer Tobrin de\n"
               "deux cases. Au bout du chemin, c'est la fête, puis le jeu se ferme.\n"
               "Échap ou la croix arrêtent le jeu.\n"
               "\n") +
           CommandLineHelp::folderRule(QStringLiteral("Tobrin"), QStringLiteral("TOBRIN_DIR")) +
           QStringLiteral(
               "\n"
               "Réglages : le fichier reglages.txt du dossier de Tobrin, une clé par ligne.\n"
               "  [SEUIL]65             score moyen (en %) qui réussit un défi, de 1 à 100\n"
               "  [CASES]24             cases du chemin, départ et arrivée compris, de 8 à 60\n"
               "  [DEFI_TOUTES]4        une case sur 4 est un défi (de 2 à 10)\n"
               "  [JEU_01]Brindel *.dat un joueur et le fichier, ou le motif (* et ?), de ses\n"
               "                        exercices qu'il joue ; [JEU_02] ... jusqu'à [JEU_99],\n"
               "                        proposés dans leur ordre (sans motif : *.dat)\n"
               "Sans ce fichier, chaque joueur propose tous ses exercices (*.dat), seuil 65,\n"
               "24 cases, un défi toutes les 4 cases. « verificateur » vérifie ce fichier.\n"
               "\n"
               "Les joueurs sont cherchés à côté de tobrin, puis dans le PATH ; chacun\n"
               "trouve ses exercices dans son propre dossier (voir man brindel). Tobrin leur\n"
               "passe le seuil par PRESENTE.FLG et lit leur réponse dans vosk.dat, dans le\n"
               "dossier temporaire de l'utilisateur.\n"
               "\n"
               "Ce qu'il lit aussi : tobrin.jpg (l'image de Tobrin) dans son dossier, sinon\n"
               "Ressources/tobrin.jpg de Tilvano ; ses sons et ses paroles enregistrées dans\n"
               "sons/ (de, pas, fanfare, bonjour, atoi, defi, bravo, dommage, absent,\n"
               "arrivee, en .wav ou .mp3) ; une parole sans fichier est dite par la synthèse\n"
               "vocale.\n"
               "\n"
               "Variables :\n"
               "  TOBRIN_DIR   le dossier de Tobrin (voir plus haut)\n"
               "  TILVANO_DIR  le dossier de Tilvano, où chercher l'image de Tobrin\n"
               "  TMPDIR       le dossier temporaire, s'il n'appartient qu'à l'utilisateur\n"
               "\n"
               "Voir aussi : man tobrin\n");
}

// Tobrin's picture: its own, else the one in Tilvano's resources; null when neither
// can be read (the window then draws one).
QPixmap mascot(const QString &folder) {
    QString path = resolveWindowsName(folder, QStringLiteral("tobrin.jpg"));
    const QString tilvano = qEnvironmentVariable("TILVANO_DIR");
    // The fallback depends on whether Tobrin's own file exists, not on whether it can be decoded.
    // Without TILVANO_DIR the path stays on Tobrin's folder, and a picture that cannot be read
    // ends as a null pixmap.
    if (!FichierExiste(path) && !tilvano.isEmpty()) {
        path = resolveWindowsName(withTrailingSlash(tilvano),
                                  QStringLiteral("ressources\\tobrin.jpg"));
    }
    return QPixmap::fromImage(PictureFile::read(path));
}

} // namespace

int main(int argc, char *argv[]) {
    // This object comes first and lives until main() returns, because the pixmap and the window
    // below need the application to exist.
    const ProgramStart start(argc, argv, help(), QStringLiteral("TOBRIN"));
    // When the start does not go on, the program ends with 0 before any folder is looked up or
    // window built.
    if (!start.goesOn()) {
        return 0;
    }
    const QString folder = programFolder("TOBRIN_DIR");
    // Two folders are passed: the one that holds Tobrin's data, which TOBRIN_DIR can move, and the
    // one that holds the executable.
    TobrinWindow window(TobrinSettings::read(folder), folder, QApplication::applicationDirPath(),
                        mascot(folder));
    window.showOnScreen();
    const int result = QApplication::exec();
    // The window is still alive here and is destroyed only on return, so its destructor must not
    // count on the services. The exit code is kept aside so that they are shut down before it is
    // returned.
    Services::shutDown();
    return result;
}
