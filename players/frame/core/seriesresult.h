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

// A screen scored by its errors against its elements (the linking and sorting
// players): each error costs `penalty` elements, the score never goes below 0, and
// a screen without elements scores `withoutElements`. The line names the series
// with the number of elements for %1: "une série de %1 paires d'éléments à relier",
// as the screen with errors says it and as the screen without says it.
struct Weighted {
    float penalty;
    float withoutElements;
    QString seriesWithErrors;
    QString seriesWithout;
};
ScreenResult weighted(const Weighted &rule, int screenNumber, int errors, int elements,
                      int outsideClicks);

} // namespace SeriesResult
