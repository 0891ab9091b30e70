// Time to build and show each screen of a player's demo exercises, at the scale of a
// 1920 x 1080 screen, up to the first frame drawn with the screen's background (what
// follows, such as Tamsor's model taken apart piece by piece with a sound each, is
// the screen's pace), after the choice window was shown as in choice mode, with half
// a second of the child's work between screens; and the player's resident memory
// once every screen has been shown. The player is named on the command line by its
// program: brindel, tamsor ...
#include "choix_exo.h"
#include "clicklabel.h"
#include "desktopsetup.h"
#include "exercisefile.h"
#include "flow.h"
#include "playerstate.h"
#include "randomsource.h"
#include "residentmemory.h"
#include "screengoals.h"
#include "screenorder.h"
#include "services.h"
#include "suiteplayerwindows.h"
#include "twipsstage.h"
#include "windowsname.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {

constexpr int kChildMs = 500;

// The player, told to go on to its next screen as a finished screen does (with no
// result of its own).
template <typename Player> class Measured : public Player {
public:
    using Player::Player;
    void nextScreen() { this->TermineEcran({}, 0, Player::Pause::BeforeNextScreen); }
};

// Notes when the picture area is first drawn with another picture than before.
class FirstFrame : public QObject {
public:
    FirstFrame(QLabel *area, QElapsedTimer &timer) : area_(area), timer_(timer) {
        before_ = area->pixmap().cacheKey();
        area->installEventFilter(this);
    }
    ~FirstFrame() override { area_->removeEventFilter(this); }
    std::optional<double> ms() const { return ms_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !ms_ && area_->pixmap().cacheKey() != before_) {
            ms_ = double(timer_.nsecsElapsed()) / 1e6;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLabel *area_;
    QElapsedTimer &timer_;
    qint64 before_ = 0;
    std::optional<double> ms_;
};

double elapsedMs(QLabel *area, const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    const FirstFrame frame(area, timer);
    work();
    QCoreApplication::processEvents();
    return frame.ms().value_or(double(timer.nsecsElapsed()) / 1e6);
}

// Each demo exercise started (its first screen), then each of its other screens.
template <typename Player> QList<double> screenTimes(PlayerState &state) {
    QList<double> times;
    Measured<Player> player(state, [] { return QString(); });
    player.setGeometry(0, 0, 1920, 1080);
    player.show();
    QCoreApplication::processEvents();
    // As in choice mode, the choice window has been drawn, with its fonts.
    Choix_exo(state, &player).grab();
    const QDir parties(state.partiesFolder);
    for (const QString &name : parties.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        const ExerciseFile file = ExerciseFile::read(parties.filePath(name));
        if (file.value(QStringLiteral("[EXECUTABLE_ASSOCIE]")) != state.executable) {
            continue;
        }
        RandomSource random;
        const int screens = ExerciseScreens::readScreens(file, random, nullptr).count;
        times.append(elapsedMs(player.Support_Fond, [&] { player.DemarreExercice(name); }));
        for (int shown = 1; shown < screens; ++shown) {
            // The child works on the screen a while, then the player goes on.
            QTest::qWait(kChildMs);
            times.append(elapsedMs(player.Support_Fond, [&] { player.nextScreen(); }));
        }
    }
    return times;
}

const struct {
    const char *folder;
    const char *name;
    QList<double> (*measure)(PlayerState &);
} kPlayers[] = {
#define SUITE_PLAYER_MEASURE(Class, Exercise, program, variable)                                   \
    {program, #Class, screenTimes<Class>},
    SUITE_PLAYERS(SUITE_PLAYER_MEASURE)
#undef SUITE_PLAYER_MEASURE
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    const QString wanted = QApplication::arguments().value(1);
    for (const auto &player : kPlayers) {
        if (wanted != QLatin1String(player.folder)) {
            continue;
        }
        TwipsStage::setProgramScale(
            TwipsStage::fitScale(PlayerWindow::kPictureArea, QSize(1920, 1080)));
        PlayerState state;
        state.programFolder = QStringLiteral(DEMO_ROOT "/%1/").arg(QLatin1String(player.folder));
        state.partiesFolder =
            withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("parties")));
        state.ressourcFolder =
            withTrailingSlash(resolveWindowsName(state.programFolder, QStringLiteral("ressourc")));
        state.executable = PlayerState::executableOf(QLatin1String(player.name));
        Services::sound();
        // The players' designed pauses (a piece that blinks, the wait before the
        // first piece) are their pace, not their speed: a tick of 0 ms here.
        Flow::setTickMs(0);
        const QList<double> times = player.measure(state);
        std::printf("%s: %lld screens of its demo exercises built and shown at 1920 x 1080, "
                    "from the call to the first frame drawn with the screen's picture, in their "
                    "order:",
                    player.name, static_cast<long long>(times.size()));
        for (const double ms : times) {
            std::printf(" %.1f", ms);
        }
        std::printf(" ms\n");
        ScreenGoals::report(times);
        const ResidentMemory memory = residentMemory();
        std::printf("  resident memory after its exercises: %.1f MB (its data %.1f MB, the "
                    "program and libraries %.1f MB), goal 60 MB: %s\n",
                    memory.total, memory.data, memory.files, memory.total <= 60 ? "met" : "missed");
        Services::shutDown();
        return 0;
    }
    std::fprintf(stderr, "usage: bench_players <program of a player>\n");
    return 2;
}
