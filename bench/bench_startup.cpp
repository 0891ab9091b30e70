// Time from process start to the first shown frame: Tilvano's main window beside a
// bare Qt window. Each is started as a child process several times; the medians
// and their ratio are printed.
#include "desktopsetup.h"
#include "form1.h"
#include "twipsstage.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] { frameShown(); });
        }
    }

public:
    static void frameShown() {
        std::puts("frame");
        std::fflush(stdout);
        QCoreApplication::quit();
    }

private:
    bool painted_ = false;
};

int runChild(int argc, char *argv[], bool tilvano) {
    QApplication app(argc, argv);
    if (!tilvano) {
        BareWindow window;
        window.resize(800, 600);
        window.show();
        return QApplication::exec();
    }
    DesktopSetup::prepare(app);
    TwipsStage::setProgramScale(TwipsStage::fitScale(
        QSize(13755, 9420), QGuiApplication::primaryScreen()->availableGeometry().size()));
    QTemporaryDir folder;
    Form1 form(folder.path());
    QObject::connect(&form, &Form1::firstFrameShown, &BareWindow::frameShown);
    form.showOnScreen();
    return QApplication::exec();
}

double medianStartMs(const QString &mode, int runs) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess child;
        QElapsedTimer timer;
        timer.start();
        child.start(QCoreApplication::applicationFilePath(), {mode});
        child.waitForReadyRead(30000);
        times.append(double(timer.nsecsElapsed()) / 1e6);
        child.waitForFinished(30000);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc > 1 && (qstrcmp(argv[1], "--tilvano") == 0 || qstrcmp(argv[1], "--bare") == 0)) {
        return runChild(argc, argv, qstrcmp(argv[1], "--tilvano") == 0);
    }
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 7;
    const double bare = medianStartMs(QStringLiteral("--bare"), kRuns);
    const double tilvano = medianStartMs(QStringLiteral("--tilvano"), kRuns);
    std::printf(
        "first frame, median of %d starts (platform %s):\n", kRuns,
        qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toUtf8().constData());
    std::printf("  bare Qt window  %7.1f ms\n", bare);
    std::printf("  Tilvano         %7.1f ms\n", tilvano);
    std::printf("  ratio Tilvano / bare window: %.2f, goal 1.10: %s\n", tilvano / bare,
                tilvano / bare <= 1.10 ? "met" : "missed");
    return 0;
}
