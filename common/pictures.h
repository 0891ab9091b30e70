#pragma once

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The programs' own numbered pictures (100 thumbs-up, 120 arrow, 130 cross,
// 210 table, 220 empty ring, 230 green tick, 240 red cross, 300 ear with an arrow,
// 310 crossed-out ear, 340 large tick, 341 large cross) and named cursors
// ("CURSEURDOIGTPOINTE" pointing hand, "CURSEURCRAYON" pencil).
// The numbers of the pictures, by what they show.
namespace Bitmap {
inline constexpr int ThumbsUp = 100;
inline constexpr int Arrow = 120;
inline constexpr int Cross = 130;
inline constexpr int Table = 210;
inline constexpr int EmptyRing = 220;
inline constexpr int GreenTick = 230;
inline constexpr int RedCross = 240;
inline constexpr int Ear = 300;
inline constexpr int NoEar = 310;
inline constexpr int BigTick = 340;
inline constexpr int BigCross = 341;
} // namespace Bitmap

namespace Pictures {

bool hasBitmap(int number);
// The picture drawn at the size; a null pixmap for an unknown number.
QPixmap bitmap(int number, QSize size);
// The named cursor; the arrow for an unknown name.
QCursor cursor(const QString &name);
// A five-pointed star on white, gold when lit, grey when dark.
QImage star(bool lit, int size);

} // namespace Pictures
