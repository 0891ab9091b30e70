#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

// The demo's pictures, drawn here from emoji.
namespace DemoPictures {

// 640 x 480, the emoji large in the middle, an optional caption under it.
QImage emojiPicture(const QString &emoji, const QString &caption);
// Words in the demo's bold orange, centred in the room.
void drawCaption(QPainter &painter, const QRect &room, const QString &caption, int pixelSize);
// The emoji alone, as large as fits the size, on a transparent ground.
QImage emoji(const QString &emoji, QSize size);

} // namespace DemoPictures
