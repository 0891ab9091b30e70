// The players' windows: any exercise file started in each, its first screen
// built and shown offscreen, its pictures read, or the exercise refused.
#include "playerfixture.h"
#include "playerstate.h"
#include "programexit.h"
#include "suiteplayerwindows.h"

#include <cstddef>
#include <cstdint>
#include <QApplication>
#include <QTimer>

namespace {

// The pictures that the seed exercises name, small, so that their screens show them.
const char *const kPictures[] = {
    "carre_bleu.png", "carre_rouge.png", "carre_vert.png", "cinq.png",      "deux.png",
    "etoile.png",     "ferme.jpg",       "ferme1.jpg",     "ferme2.jpg",    "formes.jpg",
    "fruits.png",     "grenouille.png",  "mots1.jpg",      "nombres.jpg",   "puzzle.png",
    "quatre.png",     "rond_bleu.png",   "rond_rouge.png", "rond_vert.png", "trois.png",
    "un.png"};

PlayerFixture &fixture() {
    static int argc = 1;
    static char name[] = "fuzz_players";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run, never destroyed: the windows' input devices must not
    // outlive the application at the exit.
    static auto *app = new QApplication(argc, argv);
    static auto *fixture = new PlayerFixture(QStringLiteral("QUIVET.EXE"));
    PlayerFixture &players = *fixture;
    static const bool prepared = [&players] {
        for (const char *picture : kPictures) {
            players.addPicture(QLatin1String(picture), QSize(64, 48));
        }
        players.startTest();
        // A player that the child leaves ends the program: here it only closes.
        ProgramExit::setAction([] {});
        // An exercise that ends at once shows its results window, which is closed.
        auto *closer = new QTimer(app);
        QObject::connect(closer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        closer->start(1);
        return true;
    }();
    Q_UNUSED(prepared);
    return players;
}

template <typename Player> void start(const char *name, const QByteArray &text) {
    PlayerFixture &players = fixture();
    players.state.executable = PlayerState::executableOf(QLatin1String(name));
    players.start<Player>(QStringLiteral("exercice.dat"), text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
#define SUITE_PLAYER_START(Class, Exercise, program, variable) start<Class>(#Class, text);
    SUITE_PLAYERS(SUITE_PLAYER_START)
#undef SUITE_PLAYER_START
    return 0;
}
