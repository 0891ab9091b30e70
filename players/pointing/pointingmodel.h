#pragma once

#include "pointingexercise.h"

#include <QList>

// What the child has done with the zones of a pointing screen: the state of each
// zone, and the clicks beside them. Zones are numbered from 1.
class PointingModel {
public:
    // What a click on a zone did.
    enum class Click { Ignored, Found, Missed };

    PointingModel() = default;
    explicit PointingModel(QList<PointingZone> zones);

    int zones() const { return static_cast<int>(zones_.size()); }
    ZoneState state(int zone) const { return states_.at(zone - 1); }
    // Every zone of the screen is one to find: a click beside is then an error.
    bool allToFind() const { return allToFind_; }
    int outsideClicks() const { return outside_; }
    // Every zone to find is found.
    bool isDone() const;

    // A zone answers once: found when its winning value is 1, missed otherwise.
    Click click(int zone);
    void clickBeside() { ++outside_; }
    ScreenResult result(int screenNumber) const;

private:
    QList<PointingZone> zones_;
    QList<ZoneState> states_;
    bool allToFind_ = true;
    int outside_ = 0;
};
