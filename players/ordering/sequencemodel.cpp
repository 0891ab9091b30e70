/*
 * Runs the row of an ordering screen as a list of slots parallel to the items. click() fills the
 * first free slot or empties the row from a placed item onwards, so the filled slots have no gap
 * between them. Once isFull() holds, verify() compares pictures and empties the row from the first
 * mistake.
 */
#include "sequencemodel.h"

SequenceModel::SequenceModel(QList<SequenceItem> items)
    : items_(std::move(items)), slots_(items_.size(), 0) {}

bool SequenceModel::ordered(int slot) const {
    return items_.at(slot - 1).kind == SequenceItem::Kind::ToOrder;
}

int SequenceModel::toOrder() const {
    int count = 0;
    for (int slot = 1; slot <= this->count(); ++slot) {
        count += ordered(slot) ? 1 : 0;
    }
    return count;
}

int SequenceModel::slotOf(int item) const {
    // indexOf gives -1 for an item that is not placed, which becomes 0.
    return static_cast<int>(slots_.indexOf(item)) + 1;
}

bool SequenceModel::isFree(int slot) const {
    // The slots of fixed items and decoys stay at 0 but do not count as free.
    return ordered(slot) && itemIn(slot) == 0;
}

bool SequenceModel::isFull() const {
    for (int slot = 1; slot <= count(); ++slot) {
        if (isFree(slot)) {
            return false;
        }
    }
    return true;
}

SequenceModel::Click SequenceModel::click(int item) {
    switch (items_.at(item - 1).kind) {
    case SequenceItem::Kind::Fixed:
        ++outside_;
        return Click::Outside;
    case SequenceItem::Kind::Decoy:
        ++errors_;
        return Click::Decoy;
    case SequenceItem::Kind::ToOrder:
        break;
    }
    if (const int slot = slotOf(item); slot > 0) {
        RetireDepuis(slot);
        return Click::TakenBack;
    }
    for (int slot = 1; slot <= count(); ++slot) {
        if (isFree(slot)) {
            slots_[slot - 1] = item;
            return Click::Placed;
        }
    }
    return Click::NoFreeSlot;
}

void SequenceModel::RetireDepuis(int slot) {
    // With items in slots 1 to 4, retiring from slot 2 leaves slot 1 alone.
    for (int later = slot; later <= count(); ++later) {
        slots_[later - 1] = 0;
    }
}

SequenceModel::Check SequenceModel::verify() {
    Check check;
    for (int slot = 1; slot <= count(); ++slot) {
        const int item = itemIn(slot);
        if (item == 0) {
            // Slots of fixed items and decoys are empty even in a full row.
            continue;
        }
        // Two items of one picture are alike: either fits the other's slot.
        if (items_.at(item - 1).picture != items_.at(slot - 1).picture) {
            ++errors_;
            check.wrongSlot = slot;
            RetireDepuis(slot);
            return check;
        }
        check.rightSlots.append(slot);
    }
    return check;
}
