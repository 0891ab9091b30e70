#pragma once

#include <optional>
#include <random>

// The programs' random numbers. Each use seeds it from the clock (seconds since
// midnight); a test fixes the seed so that draws repeat.
class RandomSource {
public:
    void seedFromClock();
    // From now on seedFromClock() uses this seed; std::nullopt gives the clock back.
    void setFixedSeed(std::optional<unsigned> seed);
    // Uniform integer in [low, high].
    int uniform(int low, int high);

private:
    std::mt19937 engine_;
    std::optional<unsigned> fixedSeed_;
};
