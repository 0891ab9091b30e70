#include "choisitexercice.h"
#include "desktopsetup.h"
#include "playerstate.h"
#include "programfolder.h"
#include "quivet.h"
#include "services.h"
#include "singleinstance.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    SingleInstance instance(QStringLiteral("QUIVET"));
    if (!instance.isFirst()) {
        return 0;
    }
    DesktopSetup::prepare(app);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        TwipsStage::setProgramScale(
            TwipsStage::fitScale(Quivet::kPictureArea, screen->availableGeometry().size()));
    }
    PlayerState state;
    state.programFolder = programFolder("QUIVET_DIR");
    state.partiesFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("parties")));
    state.ressourcFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("ressourc")));
    state.executable = QStringLiteral("QUIVET.EXE");
    const QStringList arguments = QApplication::arguments().mid(1);

    Quivet quivet(state, [&state, &quivet] { return ChoisitExercice(state, {}, &quivet); });
    if (screen != nullptr) {
        quivet.setGeometry(screen->availableGeometry());
    }
    quivet.showMaximized();
    QTimer::singleShot(0, &quivet,
                       [&] { quivet.DemarreExercice(ChoisitExercice(state, arguments, &quivet)); });
    const int result = QApplication::exec();
    Services::shutDown();
    return result;
}
