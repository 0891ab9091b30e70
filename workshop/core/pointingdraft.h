#pragma once

#include "keydocument.h"

#include <QList>
#include <QRectF>

// Quivet's zones of one screen, as the exercises room edits them: their places in
// twips of the picture area and whether each is one to find ("gagne") or a trap.
// Their count is the editor's: it is written from the zones, never typed.
namespace PointingDraft {

// Quivet's window has room for this many zones.
constexpr int kMostZones = 25;

struct Zone {
    QRectF place;
    bool toFind = true;

    bool operator==(const Zone &) const = default;
};

QList<Zone> read(const KeyDocument &document, int screen);
// Writes the zones and their count; the entries of zones that are no more are
// taken out.
void write(KeyDocument &document, int screen, const QList<Zone> &zones);

} // namespace PointingDraft
