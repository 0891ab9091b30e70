// Time from process start to the first shown frame: Tilvano's main window, each
// player's choice window (on the demo exercises) and Tobrin's village (on its demo
// folder) beside a bare Qt window and the same window with one line of text, the
// reference of the goal. Each is started as a child process several times; the
// medians and their ratios are printed.
#include "desktopsetup.h"
#include "form1.h"
#include "runplayer.h"
#include "suiteplayerwindows.h"
#include "tobrinsettings.h"
#include "tobrinwindow.h"
#include "twipsstage.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <random>

namespace {

// A window that draws nothing, or one line of text: what any program that shows
// words pays first, its fonts found and their letters drawn.
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool text) : text_(text) {}

protected:
    // Each paint draws the text if asked for, but only the first one reports. The zero timer puts
    // the report off until control is back in the event loop, after this paint has returned.
    void paintEvent(QPaintEvent *) override {
        if (text_) {
            QPainter(this).drawText(rect(), Qt::AlignCenter, QStringLiteral("Bonjour"));
        }
        if (!painted_) {
            painted_ = true;
            QTimer::singleShot(0, [] { frameShown(); });
        }
    }

public:
    static void frameShown() {
        std::puts("frame");
        // The parent reads this through a pipe, where stdout is usually buffered: without the
        // flush the line could wait for the process to end, and the time would include its
        // shutdown.
        std::fflush(stdout);
        QCoreApplication::quit();
    }

private:
    bool text_;
    bool painted_ = false;
};

// The first frame of the player's choice window, noted as soon as it is drawn.
class ChoiceWindowWatch : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // The filter sits on the application and sees the events of many objects, so the widget
        // test has to come before the cast. Going through window() lets the paint of a child
        // widget count too. The line goes out before the event is passed on.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window()->objectName() == QLatin1String("Choix_exo")) {
            std::puts("frame");
            std::fflush(stdout);
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

void watchChoiceWindow() {
    qApp->installEventFilter(new ChoiceWindowWatch);
}

template <typename Player> int runPlayerChild(int argc, char *argv[], const char *name) {
    // No application object exists yet to take the filter. Qt calls this routine while it
    // constructs the application, so it must be registered before runPlayer is called.
    qAddPreRoutine(watchChoiceWindow);
    // A class Tamsor gives TAMSOR_DIR, the name medianStartMs puts in the child's environment; the
    // two must stay alike.
    const QString variable = QString::fromLatin1(name).toUpper() + QStringLiteral("_DIR");
    return runPlayer(argc, argv, QString::fromLatin1(name), QString(),
                     variable.toLatin1().constData(),
                     [](PlayerState &state, PlayerWindow::Chooser chooser) {
                         return std::make_unique<Player>(state, std::move(chooser));
                     });
}

// The class name in lower case is both the child's switch and its demo folder; in upper case it
// starts the environment variable.
const struct {
    const char *name;
    int (*run)(int, char *[], const char *);
} kPlayers[] = {
#define SUITE_PLAYER_RUN(Class, Exercise, program, variable) {#Class, runPlayerChild<Class>},
    SUITE_PLAYERS(SUITE_PLAYER_RUN)
#undef SUITE_PLAYER_RUN
};

// Tobrin as its program starts it, on the demo folder, until its first frame.
int runTobrin(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    const QString folder = QStringLiteral(DEMO_ROOT "/tobrin/");
    TobrinWindow window(TobrinSettings::read(folder), folder, QString(),
                        QPixmap(folder + QStringLiteral("tobrin.jpg")));
    // Connected before the window is shown, so that the signal of the first frame cannot be
    // missed.
    QObject::connect(&window, &TobrinWindow::firstFrameShown, [] {
        std::puts("frame");
        std::fflush(stdout);
        std::_Exit(0);
    });
    window.showOnScreen();
    return QApplication::exec();
}

int runChild(int argc, char *argv[], bool tilvano) {
    QApplication app(argc, argv);
    if (!tilvano) {
        BareWindow window(qstrcmp(argv[1], "--bare-text") == 0);
        window.resize(800, 600);
        window.show();
        return QApplication::exec();
    }
    DesktopSetup::prepare(app);
    TwipsStage::setProgramScale(TwipsStage::fitScale(
        QSize(13755, 9420), QGuiApplication::primaryScreen()->availableGeometry().size()));
    // Declared before the form, so it is removed after the form is destroyed. This works because
    // frameShown quits the event loop and lets the function return, where _Exit would leave the
    // folder behind.
    QTemporaryDir folder;
    Form1 form(folder.path());
    QObject::connect(&form, &Form1::firstFrameShown, &BareWindow::frameShown);
    form.showOnScreen();
    return QApplication::exec();
}

// The medians of so many starts of each mode, the modes started in turns, each turn
// in an order of its own (drawn from a fixed seed), so that a machine that slows
// down during the run, or a start that pays for the end of the one before it,
// weighs on every mode alike.
QList<double> medianStartsMs(const QStringList &modes, int runs) {
    QList<QList<double>> times(modes.size());
    // The players' single-instance locks and results stay out of the user's own.
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    for (const auto &player : kPlayers) {
        environment.insert(QString::fromLatin1(player.name).toUpper() + QStringLiteral("_DIR"),
                           QStringLiteral(DEMO_ROOT "/") +
                               QString::fromLatin1(player.name).toLower());
    }
    QList<qsizetype> order(modes.size());
    std::iota(order.begin(), order.end(), 0);
    std::mt19937 draw(1);
    for (int i = 0; i < runs; ++i) {
        std::shuffle(order.begin(), order.end(), draw);
        for (const qsizetype mode : std::as_const(order)) {
            QProcess child;
            child.setProcessEnvironment(environment);
            QElapsedTimer timer;
            timer.start();
            child.start(QCoreApplication::applicationFilePath(), {modes.at(mode)});
            child.waitForReadyRead(30000);
            times[mode].append(double(timer.nsecsElapsed()) / 1e6);
            child.waitForFinished(30000);
        }
    }
    QList<double> medians;
    for (QList<double> &mode : times) {
        std::sort(mode.begin(), mode.end());
        medians.append(mode.at(mode.size() / 2));
    }
    return medians;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc > 1 && (qstrcmp(argv[1], "--tilvano") == 0 || qstrcmp(argv[1], "--bare") == 0 ||
                     qstrcmp(argv[1], "--bare-text") == 0)) {
        return runChild(argc, argv, qstrcmp(argv[1], "--tilvano") == 0);
    }
    if (argc > 1 && qstrcmp(argv[1], "--tobrin") == 0) {
        return runTobrin(argc, argv);
    }
    for (const auto &player : kPlayers) {
        if (argc > 1 && QString::fromLatin1(argv[1]) ==
                            QStringLiteral("--") + QString::fromLatin1(player.name).toLower()) {
            // The player sees no command line of its own: it shows its choice window.
            return player.run(1, argv, player.name);
        }
    }
    QCoreApplication app(argc, argv);
    constexpr int kRuns = 15;
    QStringList modes{QStringLiteral("--bare"), QStringLiteral("--bare-text"),
                      QStringLiteral("--tilvano"), QStringLiteral("--tobrin")};
    for (const auto &player : kPlayers) {
        modes.append(QStringLiteral("--") + QString::fromLatin1(player.name).toLower());
    }
    const QList<double> medians = medianStartsMs(modes, kRuns);
    const double bare = medians.at(0);
    const double text = medians.at(1);
    // The goal compares with the bare window that draws one line of text: a program
    // that shows words pays for its fonts, whatever else it does.
    std::printf(
        "first frame: from the process started to its first window painted, median of %d "
        "starts each, the programs started in turns (platform %s)\n",
        kRuns,
        qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toUtf8().constData());
    std::printf("  bare Qt window  %7.1f ms\n", bare);
    std::printf("  the same window with a line of text %7.1f ms (ratio %.2f): the reference\n",
                text, text / bare);
    const auto report = [text](const char *what, double shown) {
        std::printf("  %-26s %7.1f ms, ratio to the reference %.2f, goal 1.10: %s\n", what, shown,
                    shown / text, shown / text <= 1.10 ? "met" : "missed");
    };
    report("Tilvano", medians.at(2));
    for (std::size_t player = 0; player < std::size(kPlayers); ++player) {
        report(QByteArray(kPlayers[player].name).append(" choice window").constData(),
               medians.at(4 + static_cast<qsizetype>(player)));
    }
    report("Tobrin's village", medians.at(3));
    return 0;
}
