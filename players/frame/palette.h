#pragma once

#include <QColor>

// The 16 colours that the exercise files name by their index 0 to 15.
namespace Palette {

inline constexpr int kColours = 16;

// The colour of a palette index; black outside the palette.
QColor couleur(int index);

} // namespace Palette
