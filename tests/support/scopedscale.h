#pragma once

#include "twipsstage.h"

// Sets the program's twips scale for a scope and gives the previous one back.
class ScopedScale {
public:
    explicit ScopedScale(double scale) : previous_(TwipsStage::program().scale()) {
        TwipsStage::setProgramScale(scale);
    }
    ~ScopedScale() { TwipsStage::setProgramScale(previous_); }
    ScopedScale(const ScopedScale &) = delete;
    ScopedScale &operator=(const ScopedScale &) = delete;

private:
    double previous_;
};
