/*
 * Keeps the state of a pointing screen as its zones are clicked. The constructor sets the states
 * and decides whether clicks beside count as errors, click() settles a zone for good, and result()
 * passes everything to scoreScreen.
 */
#include "pointingmodel.h"

// The states take their size from zones_, which must stay declared before states_.
PointingModel::PointingModel(QList<PointingZone> zones)
    : zones_(std::move(zones)), states_(zones_.size(), ZoneState::Untouched) {
    for (const PointingZone &zone : std::as_const(zones_)) {
        if (zone.gagne == 0) {
            allToFind_ = false;
        }
    }
}

// Untouched traps do not hold the screen back.
bool PointingModel::isDone() const {
    for (int k = 0; k < zones_.size(); ++k) {
        if (states_.at(k) == ZoneState::Untouched && zones_.at(k).gagne == 1) {
            return false;
        }
    }
    return true;
}

PointingModel::Click PointingModel::click(int zone) {
    if (zone < 1 || zone > zones() || states_.at(zone - 1) != ZoneState::Untouched) {
        return Click::Ignored;
    }
    const bool found = zones_.at(zone - 1).gagne == 1;
    states_[zone - 1] = found ? ZoneState::Found : ZoneState::Missed;
    return found ? Click::Found : Click::Missed;
}

ScreenResult PointingModel::result(int screenNumber) const {
    return scoreScreen(screenNumber, states_, allToFind_, outside_);
}
