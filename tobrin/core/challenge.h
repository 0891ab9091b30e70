#pragma once

#include <functional>
#include <QString>

class ProcessLauncher;

// One challenge of the path: a player started in game mode on an exercise, then
// its answer read back from the hand-off files of the user's temporary folder.
namespace Challenge {

enum class Outcome {
    Won,       // vosk.dat said "ok"
    Lost,      // "quit", or no answer at all (an abandon that writes none, a crash)
    NotStarted // the player is not there or could not be started
};

struct Result {
    Outcome outcome = Outcome::NotStarted;
    // The child's average score from PRESENTE.FLG, -1 when the player gave none
    // (it ended without storing one, or the child left the exercise).
    int score = -1;
    // The child left the exercise (the player stored "0" for an abandon).
    bool abandoned = false;
    // Why the player was not started, in French, for the adult.
    QString reason;
};

using Done = std::function<void(const Result &)>;

// Makes the hand-off files ready: the threshold as "[SCORE]" of PRESENTE.FLG (its
// other lines kept), and no vosk.dat, so that an earlier answer is never read as
// this one. False, with the reason, when either cannot be done.
bool prepare(int threshold, QString *reason);
// What the player answered; vosk.dat is then removed. `ran` is false when the
// player could not be started; a score still the threshold that Tobrin wrote was
// not given by the player.
Result readAnswer(bool ran, int threshold);
// Prepares, starts the program with the exercise file or pattern as its one
// argument, and calls `done` once when it has ended (at once when it cannot
// start). When the player's exercises folder is known (`parties`, else empty), a
// file or pattern that finds no exercise there starts nothing.
void run(ProcessLauncher &launcher, const QString &program, const QString &parties,
         const QString &pattern, int threshold, Done done);

} // namespace Challenge
