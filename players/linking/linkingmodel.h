#pragma once

#include <QList>

// What the child has done with the pairs of a screen: the pairs linked, the item
// picked first on each side, and the screen's counters. Pairs are numbered from 1.
class LinkingModel {
public:
    enum class Side { Left, Right };
    // What a click on an item did.
    enum class Click { AlreadyLinked, Picked, Linked, Wrong };

    LinkingModel() = default;
    explicit LinkingModel(int pairs) : linked_(pairs, false) {}

    int pairs() const { return static_cast<int>(linked_.size()); }
    bool isLinked(int pair) const { return linked_.at(pair - 1); }
    // Every pair linked (never for a screen without pairs).
    bool isDone() const { return pairs() > 0 && !linked_.contains(false); }
    // The item picked on a side and not yet paired, 0 for none.
    int selected(Side side) const { return side == Side::Left ? left_ : right_; }
    int errors() const { return errors_; }
    int links() const { return links_; }
    int outsideClicks() const { return outside_; }

    // An item picked after its partner links the pair; after another item, it is an
    // error. A linked item counts as a click beside the items.
    Click click(Side side, int pair);
    void clickBeside() { ++outside_; }

private:
    QList<bool> linked_;
    int left_ = 0;
    int right_ = 0;
    int errors_ = 0;
    int links_ = 0;
    int outside_ = 0;
};
