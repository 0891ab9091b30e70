#pragma once

#include "exerciseplayer.h"
#include "tablecheck.h"
#include "tableexercise.h"
#include "tablemodel.h"

#include <array>

class Blinker;

// Kestrin, the double-entry table player: items presented one at a time, blinking,
// are clicked into their cell of the drawn table; decoys go to the bin; models
// stand in their cells from the start.
class Kestrin : public ExercisePlayer<TableExercise> {
    Q_OBJECT

public:
    static constexpr int kItems = TableExercise::kMostItems;

    Kestrin(PlayerState &state, Chooser chooser, QWidget *parent = nullptr);

    const TableModel &model() const { return model_; }

    std::array<QLabel *, kItems + 1> vue{};
    std::array<ClickLabel *, kItems + 1> Destination{};
    QLabel *Origine;
    ClickLabel *poubelle;
    // The blinking of the item presented.
    Blinker *Minuterie;

protected:
    void showItems() override;
    void startScreen() override;
    void clearItems() override;
    QStringList itemPictures(int number) override;

private:
    void PresenteSuivant();
    void endScreen();
    void clickCell(int item);
    void clickBin();
    void clickBeside();
    void showBin(const char *picture);

    TableModel model_;
};
