#pragma once

#include "exercisechecks.h"
#include "playerwindow.h"
#include "services.h"

// A player's window over its own exercise: the exercise read from its file (its
// screens and their order), checked by its player's rules, and the screen shown.
template <typename Exercise> class ExercisePlayer : public PlayerWindow {
protected:
    using PlayerWindow::PlayerWindow;

    ExerciseScreens::Order readExercise(const ExerciseFile &file) override {
        exercise_ = Exercise::read(file, Services::random());
        return exercise_.order;
    }
    void checkExercise(ExerciseReport &report) const override {
        checkPlayerExercise(report, exercise_);
    }
    PlayerScreen &screen(int number) override {
        return exercise_.screens[static_cast<std::size_t>(number)];
    }
    auto &shown() { return exercise_.screens[static_cast<std::size_t>(currentScreen())]; }
    const auto &shown() const {
        return exercise_.screens[static_cast<std::size_t>(currentScreen())];
    }

    Exercise exercise_;
};
