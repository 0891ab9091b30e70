/*
 * Turns the errors of a finished screen into a score out of 100 and its record lines, marked red
 * with errors and green without. Two scales live side by side: of() pairs the fixed steps of
 * score() with lines(), while weighted() computes a proportion from the rule it is given. Both add
 * the outside clicks to the text, which leave the score unchanged.
 */
#include "seriesresult.h"

#include "resultsrecord.h"

#include <algorithm>

namespace SeriesResult {

float score(int elements, int errors) {
    // Tested before the number of elements, so a screen with no element and no error scores 100
    // here.
    if (errors == 0) {
        return 100;
    }
    if (elements == 1 || elements == 2) {
        return 0;
    }
    if (elements == 3) {
        return errors == 1 ? 50 : 0;
    }
    // No element, or four and more.
    switch (errors) {
    case 1:
        return 70;
    case 2:
        return 50;
    case 3:
        return 30;
    default:
        return 0;
    }
}

QString lines(int screenNumber, int elements, int errors, int outsideClicks) {
    QString lines;
    if (errors != 0) {
        lines = QStringLiteral("$[R]Ecran n°%1 : %2%3 sur une suite de %4 éléments à trouver.\r\n")
                    .arg(screenNumber)
                    .arg(errors)
                    .arg(errors < 2 ? QStringLiteral(" erreur") : QStringLiteral(" erreurs"))
                    .arg(elements);
    } else {
        lines = QStringLiteral("$[V]Ecran n°%1 : aucune erreur sur une suite de %2 éléments à "
                               "trouver.\r\n")
                    .arg(screenNumber)
                    .arg(elements);
    }
    return lines + ResultsRecord::outsideClicks(outsideClicks);
}

ScreenResult of(int screenNumber, int elements, int errors, int outsideClicks) {
    return {lines(screenNumber, elements, errors, outsideClicks), score(elements, errors)};
}

ScreenResult weighted(const Weighted &rule, int screenNumber, int errors, int elements,
                      int outsideClicks) {
    ScreenResult result;
    result.score = rule.withoutElements;
    if (elements > 0) {
        // With 4 elements, a penalty of 0.5 and 3 errors: (4 - 1.5) / 4 * 100 = 62.5. The record
        // shows 63, while the result keeps 62.5. The test on elements keeps the division away from
        // zero.
        result.score = std::max(0.0F, (float(elements) - rule.penalty * float(errors)) /
                                          float(elements) * 100.0F);
    }
    const int shown = ResultsRecord::roundedUp(result.score);
    if (errors > 0) {
        result.lines = QStringLiteral("$[R]Ecran n°%1 : %2%3 sur %4 (%5/100)\r\n")
                           .arg(screenNumber)
                           .arg(errors)
                           .arg(errors > 1 ? QStringLiteral(" erreurs") : QStringLiteral(" erreur"),
                                rule.seriesWithErrors.arg(elements))
                           .arg(shown);
    } else {
        result.lines = QStringLiteral("$[V]Ecran n°%1 : aucune erreur sur %2 (%3/100)\r\n")
                           .arg(screenNumber)
                           .arg(rule.seriesWithout.arg(elements))
                           .arg(shown);
    }
    result.lines += ResultsRecord::outsideClicks(outsideClicks);
    return result;
}

} // namespace SeriesResult
