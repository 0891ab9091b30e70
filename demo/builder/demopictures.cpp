/*
 * Draws emoji and captions into images without a window. An emoji is drawn large on a scratch
 * image, cropped to its visible pixels, then scaled and centred in the size asked for; the
 * captioned picture builds on that. Text drawing needs a running QGuiApplication.
 */
#include "demopictures.h"

#include <QFont>
#include <QPainter>

namespace DemoPictures {

QImage emoji(const QString &emoji, QSize size) {
    // The emoji font has bitmaps of one size: draw there, then scale to fit.
    QImage glyphs(1200, 300, QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    {
        QPainter glyphPainter(&glyphs);
        QFont font(QStringLiteral("Noto Color Emoji"));
        font.setPixelSize(220);
        glyphPainter.setFont(font);
        glyphPainter.drawText(glyphs.rect(), Qt::AlignCenter, emoji);
    }
    // Grows to the smallest rectangle around all pixels that are not fully transparent; it stays
    // empty when nothing was drawn, and the result is then a transparent image.
    QRect used;
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            if (qAlpha(glyphs.pixel(x, y)) > 0) {
                used |= QRect(x, y, 1, 1);
            }
        }
    }
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    if (!used.isEmpty()) {
        const QImage drawn =
            glyphs.copy(used).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&result);
        // A crop of 200 x 100 in a size of 300 x 270 is scaled to 300 x 150 and lands at (0, 60).
        painter.drawImage(
            QPoint((size.width() - drawn.width()) / 2, (size.height() - drawn.height()) / 2),
            drawn);
    }
    return result;
}

QImage emojiPicture(const QString &emoji, const QString &caption) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // With a caption the emoji ends at y = 360, above the caption's band that starts at 370.
    const QRect room = caption.isEmpty() ? QRect(40, 40, 560, 400) : QRect(40, 20, 560, 340);
    painter.drawImage(room.topLeft(), DemoPictures::emoji(emoji, room.size()));
    if (!caption.isEmpty()) {
        drawCaption(painter, QRect(0, 370, 640, 100), caption, 72);
    }
    return image;
}

void drawCaption(QPainter &painter, const QRect &room, const QString &caption, int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(200, 90, 20));
    painter.drawText(room, Qt::AlignCenter, caption);
}

} // namespace DemoPictures
