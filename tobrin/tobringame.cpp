/*
 * Drives a turn of the game as steps queued on flow_: a throw leads to walk(), then to arrived(),
 * which picks the end, a challenge or the child's next throw. Sounds, hops and pauses share that
 * queue, while the board itself is moved ahead of the display. A challenge leaves the queue for
 * another program and comes back through challengeDone(). Every branch but the end must finally
 * set the die waiting again, or the child could no longer play.
 */
#include "tobringame.h"

#include "confetti.h"
#include "die.h"
#include "logging.h"
#include "playerprogram.h"
#include "randomsource.h"
#include "services.h"
#include "villageboard.h"

#include <QPointer>

namespace {

constexpr int kRollFaces = 10;    // faces shown while the die rolls
// A roll takes 10 x 2 ticks, and with kLookTicks Tobrin sets off 32 ticks after the throw.
constexpr int kRollTicks = 2;     // each for so many ticks
constexpr int kLookTicks = 12;    // the face thrown, seen before Tobrin walks
constexpr int kStepTicks = 10;    // one square
constexpr int kFinaleTicks = 100; // the last celebration after the words

} // namespace

TobrinGame::TobrinGame(const TobrinSettings &settings, const QString &folder,
                       const QString &playersFolder, Board &board, VillageBoard &village, Die &die,
                       Confetti &confetti, QObject *parent)
    : QObject(parent), settings_(settings), games_(settings.games), folder_(folder),
      playersFolder_(playersFolder), board_(board), village_(village), die_(die),
      confetti_(confetti), sounds_(folder), flow_(this) {}

void TobrinGame::begin() {
    village_.showAt(board_.position());
    flow_.then([this] { sounds_.say(QStringLiteral("bonjour")); })
        .waitForSound(Services::sound())
        .then([this] { die_.setWaiting(true); });
}

void TobrinGame::throwDie() {
    // A throw counts only when the die waits, no step is queued and no player is open; this holds
    // for any caller, not just the die's own click.
    if (!die_.isWaiting() || flow_.isBusy() || inChallenge_) {
        return;
    }
    die_.setWaiting(false);
    RandomSource &random = Services::random();
    random.seedFromClock();
    // The result is drawn before the faces that flicker past; only the last of the ten shows it,
    // the others are for looks.
    const int thrown = random.uniform(1, 6);
    sounds_.play(QStringLiteral("de"));
    for (int face = 0; face < kRollFaces; ++face) {
        const int shown = face + 1 == kRollFaces ? thrown : random.uniform(1, 6);
        flow_.then([this, shown] { die_.setFace(shown); }).wait(kRollTicks);
    }
    flow_.wait(kLookTicks).then([this, thrown] { walk(thrown, true); });
}

void TobrinGame::walk(int steps, bool challenges) {
    const int target = board_.target(steps);
    // The board moves at once while the hops are queued, so each step captures its own square.
    // From 10 with a 4, the board already stands on 14 when the hop to 11 is shown; reading
    // position() inside the step would send every hop to 14.
    while (board_.position() < target) {
        board_.step();
        const int square = board_.position();
        flow_
            .then([this, square] {
                sounds_.play(QStringLiteral("pas"));
                village_.hopTo(square, kStepTicks * Flow::tickMs());
            })
            .wait(kStepTicks);
    }
    flow_.then([this, challenges] { arrived(challenges); });
}

void TobrinGame::arrived(bool challenges) {
    if (board_.finished()) {
        // The finish is tested first, so a bonus walk that reaches it ends the game as well.
        celebrateTheEnd();
    } else if (challenges && board_.isChallenge(board_.position()) && !games_.isEmpty()) {
        flow_.then([this] { sounds_.say(QStringLiteral("defi")); })
            .waitForSound(Services::sound())
            .then([this] { startChallenge(); });
    } else {
        childsTurn();
    }
}

void TobrinGame::childsTurn() {
    die_.setWaiting(true);
}

void TobrinGame::startChallenge() {
    // Wraps round after the last game: with three games, 3 becomes 0. The list must not be empty
    // here, which arrived() checks before queuing this call.
    nextGame_ %= static_cast<int>(games_.size());
    // A copy is needed, since leaveOut() may remove this entry from games_ while its program name
    // is still in use.
    const TobrinSettings::Game game = games_.at(nextGame_++);
    inChallenge_ = true;
    Q_EMIT told(QStringLiteral("Défi : %1, %2").arg(game.player, game.pattern));
    Q_EMIT challengeStarted();
    const QString program = findPlayerProgram(game.program, playersFolder_);
    const QString playerFolder = findPlayerFolder(folder_, game.player);
    const QString parties = playerFolder.isEmpty() ? QString() : exercisesFolder(playerFolder);
    // run() may call back before it returns, when the player cannot start, so inChallenge_ and
    // challengeStarted() have to come before it; set afterwards, the flag would stay true and
    // block each later throw. The QPointer drops an answer that arrives after the game is
    // destroyed.
    Challenge::run(Services::processes(), program, parties, game.pattern, settings_.threshold,
                   [game, self = QPointer<TobrinGame>(this)](const Challenge::Result &result) {
                       if (self != nullptr) {
                           self->challengeDone(game, result);
                       }
                   });
}

void TobrinGame::challengeDone(const TobrinSettings::Game &game, const Challenge::Result &result) {
    inChallenge_ = false;
    Q_EMIT challengeEnded();
    switch (result.outcome) {
    case Challenge::Outcome::Won:
        Q_EMIT told(QStringLiteral("%1 : défi réussi (%2 %, il fallait %3 %).")
                        .arg(game.player)
                        .arg(result.score)
                        .arg(settings_.threshold));
        confetti_.start(80, 2500);
        flow_.then([this] { sounds_.play(QStringLiteral("fanfare")); })
            .waitForSound(Services::sound())
            .then([this] { sounds_.say(QStringLiteral("bravo")); })
            .waitForSound(Services::sound())
            .then([this] { walk(kBonus, false); });
        break;
    case Challenge::Outcome::Lost:
        // A score of -1 means the player gave none, so the message then leaves out the percentage.
        Q_EMIT told(result.score >= 0
                        ? QStringLiteral("%1 : défi non réussi (%2 %, il fallait %3 %).")
                              .arg(game.player)
                              .arg(result.score)
                              .arg(settings_.threshold)
                        : QStringLiteral("%1 : défi arrêté.").arg(game.player));
        flow_.then([this] { sounds_.say(QStringLiteral("dommage")); })
            .waitForSound(Services::sound())
            .then([this] { childsTurn(); });
        break;
    case Challenge::Outcome::NotStarted:
        // Once the last game is removed, arrived() treats challenge squares as plain ones and the
        // walk can still be finished.
        leaveOut(game.program);
        qCWarning(lcFiles).noquote() << game.player << "n'a pas pu démarrer :" << result.reason;
        Q_EMIT told(QStringLiteral("%1 n'a pas pu démarrer : %2. Ce défi est retiré de la partie.")
                        .arg(game.player, result.reason));
        flow_.then([this] { sounds_.say(QStringLiteral("absent")); })
            .waitForSound(Services::sound())
            .then([this] { childsTurn(); });
        break;
    }
}

void TobrinGame::leaveOut(const QString &program) {
    // The player's other games would not start either: the child is stopped once.
    for (auto index = static_cast<int>(games_.size()) - 1; index >= 0; --index) {
        if (games_.at(index).program == program) {
            games_.removeAt(index);
            // Going backwards keeps the indexes still to visit valid, and nextGame_ drops by one
            // for each removal before it. With brindel, quivet, brindel and a failure of the
            // third, nextGame_ goes from 3 to 1; the list is then just quivet, and
            // startChallenge() wraps to 0.
            if (index < nextGame_) {
                --nextGame_;
            }
        }
    }
}

void TobrinGame::celebrateTheEnd() {
    die_.setWaiting(false);
    Q_EMIT told(QStringLiteral("Tobrin est arrivé au bout du chemin."));
    village_.celebrate();
    confetti_.start(260, 6000);
    // The confetti runs on its own clock beside this queue; finished() waits for both sounds and
    // the last pause, not for the confetti.
    flow_.then([this] { sounds_.play(QStringLiteral("fanfare")); })
        .waitForSound(Services::sound())
        .then([this] { sounds_.say(QStringLiteral("arrivee")); })
        .waitForSound(Services::sound())
        .wait(kFinaleTicks)
        .then([this] { Q_EMIT finished(); });
}
