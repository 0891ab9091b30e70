#pragma once

#include "sequenceexercise.h"

#include <QList>

// The slots of an ordering screen and the items in them: slot k belongs to item k
// and expects its picture; an item to order goes to the first free slot, a click
// on a placed item takes it back with every item in the later slots. Items and
// slots are numbered from 1.
class SequenceModel {
public:
    // What a click on an item did.
    enum class Click { Outside, Decoy, Placed, NoFreeSlot, TakenBack };

    // The result of a verification: the slots found right, in order, and the first
    // wrong one (0 when the sequence is right).
    struct Check {
        QList<int> rightSlots;
        int wrongSlot = 0;
    };

    SequenceModel() = default;
    explicit SequenceModel(QList<SequenceItem> items);

    int count() const { return static_cast<int>(items_.size()); }
    int toOrder() const;
    // The slot an item lies in (0 at its start), the item in a slot (0 when free).
    int slotOf(int item) const;
    int itemIn(int slot) const { return slots_.at(slot - 1); }
    bool isFree(int slot) const;
    // No slot is free: the sequence is ready to be verified.
    bool isFull() const;
    int errors() const { return errors_; }
    int outsideClicks() const { return outside_; }

    Click click(int item);
    void clickBeside() { ++outside_; }
    // Frees the slot and every later one, their items going back to their starts.
    void RetireDepuis(int slot);
    // Verifies the slots in order; at the first wrong item, counts an error and frees
    // that slot and the later ones.
    Check verify();

private:
    bool ordered(int slot) const;

    QList<SequenceItem> items_;
    QList<int> slots_; // the item in each slot, 0 for none
    int errors_ = 0;
    int outside_ = 0;
};
