#include "playerchecks.h"

#include "exercisechecks.h"
#include "exercisereport.h"
#include "randomsource.h"
#include "suiteplayerwindows.h"

namespace {

// The exercise read and checked as its player reads and checks it when it starts.
template <typename Exercise> void readAndCheck(ExerciseReport &report) {
    RandomSource random;
    random.setFixedSeed(1);
    checkPlayerExercise(report, Exercise::read(report.file(), random));
}

} // namespace

namespace PlayerChecks {

const QList<Player> &players() {
#define SUITE_PLAYER_CHECK(Class, Exercise, program, variable)                                     \
    {QStringLiteral(#Class), readAndCheck<Exercise>},
    static const QList<Player> kPlayers = {SUITE_PLAYERS(SUITE_PLAYER_CHECK)};
#undef SUITE_PLAYER_CHECK
    return kPlayers;
}

} // namespace PlayerChecks
