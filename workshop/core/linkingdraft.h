#pragma once

#include "keydocument.h"

#include <QList>
#include <QRectF>
#include <QString>

// Brindel's screen as the exercises room edits it: how its pairs look (the kind of
// their items, colours, link, font, labels' background and border) and each pair's
// left and right item with the right label's text. The count of the pairs is the
// editor's.
namespace LinkingDraft {

// Brindel's window has room for this many pairs.
constexpr int kMostPairs = 25;

struct Pair {
    QRectF left; // as written: a dot or a label keeps its written size (0 x 0)
    QRectF right;
    QString text;

    bool operator==(const Pair &) const = default;
};

struct Screen {
    int typeZone = 0;
    int couleur = 0;
    int epaisseurLien = 0;
    int taillePolice = 0;
    bool opaqueLabels = false;
    int etiquetteCouleur = 0;
    bool bordure = false;
    QList<Pair> pairs;

    bool operator==(const Screen &) const = default;
};

Screen read(const KeyDocument &document, int screen);
// Writes the screen's look, its pairs and their count; the entries of pairs that
// are no more are taken out.
void write(KeyDocument &document, int screen, const Screen &linking);

} // namespace LinkingDraft
