#include "desktopsetup.h"
#include "form1.h"
#include "programfolder.h"
#include "services.h"
#include "singleinstance.h"
#include "twipsstage.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    // One Tilvano a user, as the players: a second start ends at once.
    SingleInstance instance(QStringLiteral("TILVANO"));
    if (!instance.isFirst()) {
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
