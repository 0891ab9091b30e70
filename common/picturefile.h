#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The one way the programs read a teacher's picture: its format found from its
// content whatever its name says, decoded whole or straight at the size it is
// shown at (a photo's decoder then skips what the screen cannot show).
namespace PictureFile {

// The picture's size in pixels from its header; empty when it cannot be read or
// is no regular file of at most FileLimits::kPicture bytes.
QSize size(const QString &path);
// The picture decoded, at the size when one is given; null when it cannot be.
QImage read(const QString &path, QSize scaledTo = {});

} // namespace PictureFile
