/*
 * Turns the keys of a linking screen into pairs, and holds the rules for the kinds of items, their
 * shown places and the line between them. read() fills the screen; linkingItems then derives both
 * kinds from typeZone, and isZoneType relies on that same table. The geometry works on plain
 * rectangles and keeps no state.
 */
#include "linkingexercise.h"

#include "seriesresult.h"

#include <cmath>

void LinkingScreen::read(const ExerciseFile::Section &keys) {
    typeZone = keys.integer(QStringLiteral("TYPE_ZONE"));
    couleur = keys.integer(QStringLiteral("COULEUR"));
    epaisseurLien = keys.integer(QStringLiteral("EPAISSEUR_LIEN"));
    taillePolice = keys.integer(QStringLiteral("TAILLE_POLICE"));
    etiquetteTransparente = keys.integer(QStringLiteral("ETIQUETTE_TRANSPARENTE"));
    etiquetteCouleur = keys.integer(QStringLiteral("ETIQUETTE_COULEUR"));
    bordure = keys.integer(QStringLiteral("BORDURE"));
    // A negative count becomes 0. A count above 25 stays in nbZones as written while pairs stops
    // at 25, so the two can differ: 30 gives nbZones 30 and 25 pairs.
    nbZones = std::max(0, keys.integer(QStringLiteral("NB_ZONES")));
    for (int m = 1; m <= std::min(nbZones, LinkingExercise::kMostPairs); ++m) {
        const ExerciseFile::Section pair = keys.item(m);
        pairs.append({pair.value(QStringLiteral("GAUCHE_XYLH")),
                      pair.value(QStringLiteral("DROITE_XYLH")),
                      pair.value(QStringLiteral("ETIQUETTE_TEXTE"))});
    }
}

LinkingItems linkingItems(int typeZone) {
    switch (typeZone) {
    case 0:
        return {LinkingItem::Zone, LinkingItem::Zone};
    case 1:
        return {LinkingItem::BorderedZone, LinkingItem::Dot};
    case 2:
        return {LinkingItem::BorderedZone, LinkingItem::Label};
    case 3:
        return {LinkingItem::Dot, LinkingItem::Label};
    case 4:
        return {LinkingItem::Dot, LinkingItem::Dot};
    default:
        return {LinkingItem::Plain, LinkingItem::Plain};
    }
}

bool takesPlaceSize(LinkingItem item) {
    return item != LinkingItem::Dot && item != LinkingItem::Label;
}

bool isZoneType(int typeZone) {
    // Plain comes from the default case alone, so testing the left item is enough; a new type must
    // not use Plain there.
    return linkingItems(typeZone).left != LinkingItem::Plain;
}

QRect zonePlace(const QRect &written) {
    constexpr int kSmallest = 400;
    // The width alone decides, and the height is replaced with it: 300 by 900 becomes 400 by 400,
    // while 500 by 100 is kept.
    return written.width() < kSmallest ? QRect(written.topLeft(), QSize(kSmallest, kSmallest))
                                       : written;
}

// The gaps between the top-left corners choose the facing sides. With 400 by 400 items at (1000,
// 1000) and (3000, 1500), dx is 2000 and dy 500, so the line runs from the right side of the
// first, (1400, 1200), to the left side of the second, (3000, 1700). A dot on the left would start
// it at (1200, 1200) instead.
QLine linkEnds(const QRect &g, bool leftIsDot, const QRect &d, bool rightIsDot) {
    const int dx = std::abs(g.left() - d.left());
    const int dy = std::abs(g.top() - d.top());
    QPoint from;
    QPoint to;
    if (dx < dy) {
        if (d.top() > g.top()) {
            // Edges are computed as top + height because QRect::bottom() is one less; the same
            // holds for right().
            from = {g.left() + g.width() / 2, g.top() + g.height()};
            to = {d.left() + d.width() / 2, d.top()};
        } else {
            from = {g.left() + g.width() / 2, g.top()};
            to = {d.left() + d.width() / 2, d.top() + d.height()};
        }
    } else if (d.left() > g.left()) {
        from = {g.left() + g.width(), g.top() + g.height() / 2};
        to = {d.left(), d.top() + d.height() / 2};
    } else {
        from = {g.left(), g.top() + g.height() / 2};
        to = {d.left() + d.width(), d.top() + d.height() / 2};
    }
    const auto centre = [](const QRect &item) {
        return QPoint(item.left() + item.width() / 2, item.top() + item.height() / 2);
    };
    return {leftIsDot ? centre(g) : from, rightIsDot ? centre(d) : to};
}

ScreenResult scoreLinkingScreen(int screenNumber, int errors, int links, int outsideClicks) {
    // The line of a screen without error says "delier".
    static const SeriesResult::Weighted kRule{
        1.5F, 0.0F, QStringLiteral("une série de %1 paires d'éléments à relier"),
        QStringLiteral("une série de %1 paires d'éléments à delier")};
    return SeriesResult::weighted(kRule, screenNumber, errors, links, outsideClicks);
}
