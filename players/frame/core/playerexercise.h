#pragma once

#include "exercisefile.h"
#include "screenorder.h"

#include <array>
#include <QString>

class RandomSource;

// A player's exercise as its file describes it: up to ten screens of the player's
// own kind, the order they are played in, and why the exercise cannot be played.
// The screen type reads its own keys after the frame's (read); Self is the player's
// exercise type, with its limits.
// "[ALEATOIRE]" shuffles the screens `Shuffles` times in a row.
template <typename Screen, typename Self, int Shuffles = 1> struct PlayerExercise {
    static Self read(const ExerciseFile &file, RandomSource &random) {
        Self exercise;
        exercise.order = ExerciseScreens::readScreens(
            file, random,
            [&](int n) {
                const ExerciseFile::Section keys = file.screen(n);
                Screen &screen = exercise.screens[static_cast<std::size_t>(n)];
                screen.readFrame(keys);
                screen.read(keys);
            },
            Shuffles);
        return exercise;
    }

    // A screen's background that stands for none, for a player that has one.
    static QString noBackground() { return {}; }

    std::array<Screen, 12> screens; // 1 to 10 from the file, 11 the end marker
    ExerciseScreens::Order order;
};
