/*
 * Runs the checker either as a text report on standard output or as a window. Both ways take the
 * same folders, those of the arguments or else those of the environment, and the same screen
 * table, filled before either starts.
 */
#include "desktopsetup.h"
#include "screenregistry.h"
#include "screentable.h"
#include "services.h"
#include "textreport.h"
#include "verificateurwindow.h"

#include <cstdio>
#include <QApplication>
#include <QTextStream>

namespace {

// The folders of the suite's programs that their variables name, when no folder is given.
QStringList programFolders() {
    QStringList folders;
    for (const char *variable :
         {"TILVANO_DIR", "BRINDEL_DIR", "TAMSOR_DIR", "QUIVET_DIR", "ZALMON_DIR", "KESTRIN_DIR"}) {
        const QString folder = qEnvironmentVariable(variable);
        if (!folder.isEmpty()) {
            folders.append(folder);
        }
    }
    return folders;
}

} // namespace

int main(int argc, char *argv[]) {
    bool text = false;
    for (int i = 1; i < argc; ++i) {
        text = text || qstrcmp(argv[i], "--texte") == 0;
    }
    // Done before QApplication is built, since its constructor loads the platform plugin; that is
    // also why argv was searched by hand above. A platform already chosen in the environment is
    // kept.
    if (text && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The report on the command line shows no window.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    QStringList folders = QApplication::arguments().mid(1);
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
    // The window keeps a reference to the table, which must therefore outlive it.
    VerificateurWindow window(screens, folders);
    window.show();
    const int result = QApplication::exec();
    Services::shutDown();
    return result;
}
