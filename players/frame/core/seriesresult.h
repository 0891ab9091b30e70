#pragma once

#include "playerscreen.h"

#include <QString>

// The score and record lines of a finished screen of a series of elements to find
// (the ordering and the table players), by the screen's elements and errors.
namespace SeriesResult {

float score(int elements, int errors);
// " éléments à trouver." stays plural, also for a single element.
QString lines(int screenNumber, int elements, int errors, int outsideClicks);
// Both together.
ScreenResult of(int screenNumber, int elements, int errors, int outsideClicks);

} // namespace SeriesResult
