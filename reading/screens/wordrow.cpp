/*
 * Sizes a row of word boxes by measuring it at the wanted size, then again one point smaller at a
 * time until it fits the room or has come down to the smallest size.
 */
#include "wordrow.h"

#include "richtextbox.h"

#include <algorithm>

namespace {

WordRow measured(const QStringList &letters, const QStringList &families, double points, int gap,
                 int extra) {
    WordRow row;
    row.points = points;
    for (const QString &text : letters) {
        int width = 0;
        for (const QString &family : families) {
            width = std::max(width, RichTextBox::widthFor(text, family, points) + extra);
        }
        row.widths.append(width);
        row.total += width;
    }
    // Three boxes have two gaps; an empty list has none, not minus one.
    row.total += std::max(0, static_cast<int>(letters.size()) - 1) * gap;
    return row;
}

} // namespace

WordRow WordRow::fit(const QStringList &letters, const QStringList &families, double points,
                     int gap, int room, int extra) {
    WordRow row = measured(letters, families, points, gap, extra);
    while (row.total > room && row.points > kSmallest) {
        row = measured(letters, families, row.points - 1, gap, extra);
    }
    return row;
}
