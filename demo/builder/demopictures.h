#pragma once

#include <QImage>
#include <QString>

// The demo's pictures, drawn here from emoji.
namespace DemoPictures {

// 640 x 480, the emoji large in the middle, an optional caption under it.
QImage emojiPicture(const QString &emoji, const QString &caption);
// The emoji alone, as large as fits the size, on a transparent ground.
QImage emoji(const QString &emoji, QSize size);

} // namespace DemoPictures
