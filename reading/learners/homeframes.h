#pragma once

#include <QSize>

// The size of every frame of the home window, in twips.
namespace HomeFrames {
inline constexpr QSize kFrameSize{4875, 3315};
}
