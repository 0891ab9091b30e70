#pragma once

#include "exerciseplayer.h"
#include "pointingcheck.h"
#include "pointingexercise.h"
#include "pointingmodel.h"

#include <array>

class Blinker;

// Quivet, the pointing player: the zones of each screen's picture, found ones
// framed in green and traps crossed in red, and the screen's scoring.
class Quivet : public ExercisePlayer<PointingExercise> {
    Q_OBJECT

public:
    Quivet(PlayerState &state, Chooser chooser, QWidget *parent = nullptr);

    const PointingModel &model() const { return model_; }

    std::array<ClickLabel *, 26> bouton{};
    std::array<QWidget *, 26> repere_gagne{};
    std::array<QWidget *, 26> repere_perduD{};
    std::array<QWidget *, 26> repere_perduG{};

protected:
    void showItems() override;
    void clearItems() override;

private:
    void VerifieEcran();
    void clickZone(int index);
    void clickBeside();

    Blinker *blinker_;
    PointingModel model_;
};
