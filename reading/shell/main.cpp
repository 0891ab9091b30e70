#include "commandlinehelp.h"
#include "form1.h"
#include "programfolder.h"
#include "programstart.h"
#include "services.h"
#include "twipsstage.h"

#include <QApplication>
#include <QScreen>

namespace {

QString help() {
    return QStringLiteral(
               "Utilisation : tilvano [--help]\n"
               "\n"
               "Tilvano, le programme de lecture : l'élève se fait connaître par un code de\n"
               "deux caractères, choisit une leçon de son maître et la travaille exercice\n"
               "après exercice.\n"
               "\n") +
           CommandLineHelp::folderRule(QStringLiteral("Tilvano"), QStringLiteral("TILVANO_DIR")) +
           QStringLiteral(
               "\n"
               "Ce qu'il lit : les leçons de Progressions/ (LEC_*.TXT), les images et les\n"
               "sons des mots de bases/, les sons et images de Ressources/.\n"
               "Ce qu'il écrit : les résultats de chaque élève dans Bilans/<code>.csv.\n"
               "\n"
               "Variables :\n"
               "  TILVANO_DIR   le dossier de travail (voir plus haut)\n"
               "  TILVANO_SITE  la page qu'ouvre le bouton « ? »\n"
               "\n"
               "Voir aussi : man tilvano\n");
}

} // namespace

int main(int argc, char *argv[]) {
    // One Tilvano a user, as the players: a second start ends at once.
    const ProgramStart start(argc, argv, help(), QStringLiteral("TILVANO"));
    if (!start.goesOn()) {
        return 0;
    }
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // The exercise screen is the largest design area: it fills the screen.
        TwipsStage::setProgramScale(
            TwipsStage::fitScale(QSize(13755, 9420), screen->availableGeometry().size()));
    }
    Form1 form(programFolder("TILVANO_DIR"));
    // The sound output opens once the first frame is shown, not before.
    QObject::connect(&form, &Form1::firstFrameShown, [] { Services::sound(); });
    form.showOnScreen();
    const int result = QApplication::exec();
    Services::shutDown();
    return result;
}
