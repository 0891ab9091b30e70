#pragma once

#include <algorithm>
#include <cstdio>
#include <QList>

// The goals for building and showing a screen: a program's very first screen within
// two frames (its fonts, decoders and memory are new), every later one within one.
namespace ScreenGoals {

constexpr double kFirstMs = 33.0;
constexpr double kLaterMs = 16.0;

// Prints the verdict on the times of a run whose first time is the program's first
// screen; true when both goals are met.
inline bool report(const QList<double> &times) {
    if (times.isEmpty()) {
        std::printf("  no screen measured: missed\n");
        return false;
    }
    const double first = times.first();
    const double later = times.size() > 1 ? *std::max_element(times.begin() + 1, times.end()) : 0;
    std::printf("  the program's first screen %.1f ms, goal %.0f ms: %s\n", first, kFirstMs,
                first <= kFirstMs ? "met" : "missed");
    std::printf("  the slowest later screen %.1f ms, goal %.0f ms: %s\n", later, kLaterMs,
                later <= kLaterMs ? "met" : "missed");
    return first <= kFirstMs && later <= kLaterMs;
}

} // namespace ScreenGoals
