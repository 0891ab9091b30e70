/*
 * Draws from one engine, whose seed is the fixed one if set, otherwise the clock's.
 */
#include "randomsource.h"

#include <QTime>

void RandomSource::seedFromClock() {
    const unsigned seconds =
        static_cast<unsigned>(QTime::currentTime().msecsSinceStartOfDay() / 1000);
    engine_.seed(fixedSeed_.value_or(seconds));
}

void RandomSource::setFixedSeed(std::optional<unsigned> seed) {
    fixedSeed_ = seed;
    if (seed) {
        // Takes effect at once; clearing the seed leaves the engine's sequence running.
        engine_.seed(*seed);
    }
}

int RandomSource::uniform(int low, int high) {
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(engine_);
}
