#pragma once

#include <QList>
#include <QStringList>

// A row of word boxes, each as wide as its word needs in every font it may be
// written in (and a little wider when asked), at the largest size up to the
// design's at which the row and the gaps between its boxes fit the room (twips).
struct WordRow {
    // No row is written smaller than this.
    static constexpr double kSmallest = 8;

    static WordRow fit(const QStringList &letters, const QStringList &families, double points,
                       int gap, int room, int extra = 0);

    double points = 0;
    QList<int> widths;
    int total = 0; // the boxes and the gaps between them
};
