#pragma once

#include "exerciseplayer.h"
#include "sequencecheck.h"
#include "sequenceexercise.h"
#include "sequencemodel.h"

#include <array>

// Zalmon, the ordering player: items clicked in the asked order move into the
// next free slot; a full row is verified slot by slot, the wrong slots freed.
class Zalmon : public ExercisePlayer<SequenceExercise> {
    Q_OBJECT

public:
    static constexpr int kItems = SequenceExercise::kMostItems;

    Zalmon(PlayerState &state, Chooser chooser, QWidget *parent = nullptr);

    const SequenceModel &model() const { return model_; }

    std::array<ClickLabel *, kItems + 1> vue{};

protected:
    void showItems() override;
    void clearItems() override;
    QStringList itemPictures(int number) override;

private:
    void clickItem(int item);
    void clickBeside();
    // Every item where the model has it: in its slot or at its start.
    void placeItems();
    void VerifieEcran();
    // The row is right: the decoys go, the screen is scored, the next one comes.
    void endScreen();

    SequenceModel model_;
};
