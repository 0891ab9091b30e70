#include "runplayer.h"

#include "choisitexercice.h"
#include "desktopsetup.h"
#include "playerstate.h"
#include "programfolder.h"
#include "services.h"
#include "singleinstance.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int runPlayer(int argc, char *argv[], const QString &name, const char *folderVariable,
              const PlayerFactory &factory) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    SingleInstance instance(name.toUpper());
    if (!instance.isFirst()) {
        return 0;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        TwipsStage::setProgramScale(
            TwipsStage::fitScale(PlayerWindow::kPictureArea, screen->availableGeometry().size()));
    }
    PlayerState state;
    state.programFolder = programFolder(folderVariable);
    state.partiesFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("parties")));
    state.ressourcFolder =
        withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("ressourc")));
    state.executable = PlayerState::executableOf(name);
    state.folderVariable = QString::fromLatin1(folderVariable);
    const QStringList arguments = QApplication::arguments().mid(1);

    PlayerWindow *shown = nullptr;
    const std::unique_ptr<PlayerWindow> window =
        factory(state, [&state, &shown] { return ChoisitExercice(state, {}, shown); });
    shown = window.get();
    if (screen != nullptr) {
        window->setGeometry(screen->availableGeometry());
    }
    window->showMaximized();
    QTimer::singleShot(0, window.get(), [&] {
        window->DemarreExercice(ChoisitExercice(state, arguments, window.get()));
    });
    const int result = QApplication::exec();
    Services::shutDown();
    return result;
}
