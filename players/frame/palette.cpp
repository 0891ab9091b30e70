/*
 * Answers one of sixteen fixed colours by its index, from a table built at the first call.
 */
#include "palette.h"

#include <array>

namespace Palette {

QColor couleur(int index) {
    static const std::array<QColor, kColours> kPalette = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    // The range is tested before the cast, which would turn -1 into a huge index: 9 gives pure
    // blue, -1 and 16 give black.
    return index >= 0 && index < kColours ? kPalette[static_cast<std::size_t>(index)]
                                          : QColor(Qt::black);
}

} // namespace Palette
