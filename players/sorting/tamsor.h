#pragma once

#include "exerciseplayer.h"
#include "sortingcheck.h"
#include "sortingexercise.h"
#include "sortingmodel.h"

#include <array>
#include <QImage>

class Blinker;

// Tamsor, the sorting player: a photo cut into a grid of cells whose pieces come
// one by one, blinking, to the origin zone; the child clicks where each belongs,
// or the bin for a stray one.
class Tamsor : public ExercisePlayer<SortingExercise> {
    Q_OBJECT

public:
    static constexpr int kCells = SortingExercise::kMostCells;

    Tamsor(PlayerState &state, Chooser chooser, QWidget *parent = nullptr);

    const SortingModel &model() const { return model_; }
    // The picture of a cell as it was cut from the photo.
    QImage cellPicture(int cell) const;

    std::array<QLabel *, kCells> vue{};
    std::array<ClickLabel *, kCells> Origine{};
    QLabel *Zone_Origine;
    ClickLabel *Zone_Poubelle;

protected:
    void showItems() override;
    // The pieces come once the model, if any, is taken apart.
    void startScreen() override;
    void clearItems() override;
    QStringList itemPictures(int number) override;

private:
    void cutPhoto();
    void showModel();
    void PreparePieces();
    void PieceSuivante();
    void Clignote(int cell);
    // No piece left: a tune, then the screen's lines and score.
    void endScreen();
    void clickPlace(int place);
    void clickBin();
    void clickBeside();
    void showBin(int cell);
    void setPlacesEnabled(bool enabled);

    SortingModel model_;
    QImage photo_; // PiClip: the screen's photo
    QSize cellTwips_;
    Blinker *blinker_;
};
