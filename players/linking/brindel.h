#pragma once

#include "exerciseplayer.h"
#include "linkingcheck.h"
#include "linkingexercise.h"
#include "linkingmodel.h"

#include <array>

class LinkLine;
class Blinker;

// Brindel, the linking player: pairs of items on each screen's picture, linked
// by clicking one and then its partner; a right pair is joined by a line.
class Brindel : public ExercisePlayer<LinkingExercise> {
    Q_OBJECT

public:
    static constexpr int kPairs = LinkingExercise::kMostPairs;

    Brindel(PlayerState &state, Chooser chooser, QWidget *parent = nullptr);

    const LinkingModel &model() const { return model_; }

    std::array<ClickLabel *, kPairs + 1> boutonG{};
    std::array<ClickLabel *, kPairs + 1> boutonD{};
    std::array<LinkLine *, kPairs + 1> lien{};
    // The blinking of the items picked.
    Blinker *Minuterie_clign;

protected:
    void showItems() override;
    void clearItems() override;
    // The window's closing tells the companion game that nothing was won.
    void closeEvent(QCloseEvent *event) override;

private:
    // What an item of the screen is.
    void PrepareZones();
    ClickLabel *item(LinkingModel::Side side, int pair) const;
    void shapeItem(LinkingModel::Side side, LinkingItem kind, int pair);
    // Shows every item of the screen, none dimmed by the blinking.
    void showAll();
    // The items picked shown (on) or faded out.
    void blink(bool on);
    void clickItem(LinkingModel::Side side, int pair);
    void clickBeside();
    void VerifieEcran();

    LinkingModel model_;
    // By side, the caption each item had last, kept from one screen to the next,
    // and the style sheet it is shown with when it does not blink.
    std::array<std::array<QString, kPairs + 1>, 2> captions_;
    std::array<std::array<QString, kPairs + 1>, 2> styles_;
};
