#pragma once

#include "playerwindow.h"
#include "pointingexercise.h"

#include <array>

class Blinker;

// Quivet, the pointing player: the zones of each screen's picture, found ones
// framed in green and traps crossed in red, and the screen's scoring.
class Quivet : public PlayerWindow {
    Q_OBJECT

public:
    Quivet(PlayerState &state, Chooser chooser, QWidget *parent = nullptr);

    std::array<ClickLabel *, 26> bouton{};
    std::array<QWidget *, 26> repere_gagne{};
    std::array<QWidget *, 26> repere_perduD{};
    std::array<QWidget *, 26> repere_perduG{};

protected:
    ExerciseScreens::Order readExercise(const ExerciseFile &file) override;
    PlayerScreen &screen(int number) override;
    void AfficheEcran(int number) override;
    void clearItems() override;

private:
    void VerifieEcran();
    void clickZone(int index);
    void clickBeside();
    void setZoneState(int index, ZoneState state);
    PointingScreen &shown();

    Blinker *blinker_;
    PointingExercise exercise_;
    QList<ZoneState> zones_;
    bool allToFind_ = true;
    int outsideClicks_ = 0;
};
