/*
 * Fills the demo folder of one player: exercise texts, background scenes, photos, voices, short
 * tunes and the pictures of its results window. Tables in the source folder drive the scenes,
 * photos and voices, while the tunes and window pictures are fixed here. Scenes and photos share
 * one small item language, drawn by the same function at different units. Every step returns false
 * at its first failure, which ends the build of that player. The output folders are created first,
 * since the steps write straight into them.
 */
#include "playerdemo.h"

#include "demopictures.h"
#include "demosounds.h"
#include "demotable.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace {

// A picture for a format without transparency.
QImage onWhite(const QImage &drawn) {
    QImage image(drawn.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The temporary painter ends with this statement, so the image is complete and no longer being
    // painted when it is returned.
    QPainter(&image).drawImage(0, 0, drawn);
    return image;
}

// The picture of the end of a game: its words at the top, its emoji in the middle,
// and a dark band at the bottom where the player writes the success rate in white.
QImage resultPicture(const QString &emoji, const QString &caption) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    DemoPictures::drawCaption(painter, QRect(0, 10, 640, 80), caption, 60);
    // 170 + 300 + 170 = 640 centres the emoji. It ends at y = 370, between the caption, which ends
    // at 90, and the band that starts at 390.
    painter.drawImage(QPoint(170, 100), DemoPictures::emoji(emoji, QSize(300, 270)));
    painter.fillRect(QRect(0, 390, 640, 90), QColor(30, 40, 90));
    return image;
}

// The finish button of the results window, and its look while pressed.
QImage finishButton(bool pressed) {
    QImage image = onWhite(DemoPictures::emoji(QStringLiteral("🚪"), QSize(42, 38)));
    if (pressed) {
        // Black at 60 of 255 over the whole button: white drops to 195, and the emoji darkens with
        // it.
        QPainter(&image).fillRect(image.rect(), QColor(0, 0, 0, 60));
    }
    return image;
}

// Draws each item "emoji@left,top,width,height", its place in units of `unit` pixels.
void drawItems(QPainter &painter, const QStringList &items, double unit) {
    // Items are drawn in order, later ones over earlier ones. Pen, brush and font carry over from
    // one item to the next, so each branch sets those it uses.
    painter.setRenderHint(QPainter::Antialiasing);
    const QString button = QStringLiteral("bouton:");
    for (const QString &item : items) {
        QString emoji = item.section(u'@', 0, 0);
        // In twips, "cadre@150,300,1500,750" becomes x 10, y 20, width 100 and height 50;
        // fractions are cut off. A missing or unreadable number counts as 0. Since the first @
        // ends the content, a text item cannot contain one.
        const QStringList place = item.section(u'@', 1).split(u',');
        QRect pixels(int(place.value(0).toInt() * unit), int(place.value(1).toInt() * unit),
                     int(place.value(2).toInt() * unit), int(place.value(3).toInt() * unit));
        if (emoji.startsWith(QLatin1String("texte:"))) {
            // Letters, black on white, filling their place.
            painter.fillRect(pixels, Qt::white);
            QFont font(QStringLiteral("Liberation Sans"));
            font.setBold(true);
            // As large as the place allows, the whole word inside it.
            int size = pixels.height() * 3 / 4;
            font.setPixelSize(size);
            // Starts at three quarters of the height, 75 for a place 100 high, and shrinks by one
            // pixel until the word takes at most nine tenths of the width. It stops at 6 even if
            // the word is still too wide. mid(6) skips the "texte:" prefix.
            while (size > 6 &&
                   QFontMetrics(font).horizontalAdvance(emoji.mid(6)) > pixels.width() * 9 / 10) {
                font.setPixelSize(--size);
            }
            painter.setFont(font);
            painter.setPen(QColor(40, 40, 120));
            painter.drawText(pixels, Qt::AlignCenter, emoji.mid(6));
            continue;
        }
        if (emoji.startsWith(QLatin1String("tableau:"))) {
            // A table of columns x rows cells drawn over the place.
            const QStringList size = emoji.mid(8).split(u',');
            // "tableau:3,2" asks for 3 columns and 2 rows. A missing, unreadable or negative count
            // becomes 1, which draws the outer frame without inner lines.
            const int columns = std::max(1, size.value(0).toInt());
            const int rows = std::max(1, size.value(1).toInt());
            painter.setPen(QPen(QColor(69, 90, 100), 3));
            painter.setBrush(Qt::white);
            painter.drawRect(pixels);
            for (int c = 1; c < columns; ++c) {
                // Multiplying before dividing keeps rounding from adding up: 100 pixels in 3
                // columns put the lines at 33 and 66. The loop starts at 1 because the frame
                // already has the outer edges.
                const int x = pixels.left() + pixels.width() * c / columns;
                painter.drawLine(x, pixels.top(), x, pixels.bottom());
            }
            for (int r = 1; r < rows; ++r) {
                const int y = pixels.top() + pixels.height() * r / rows;
                painter.drawLine(pixels.left(), y, pixels.right(), y);
            }
            continue;
        }
        if (emoji == QLatin1String("cadre")) {
            // An empty frame: where a piece belongs.
            painter.setPen(QPen(QColor(120, 144, 156), 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            // Drawn one pixel inside, so that the 2-pixel line stays within the place.
            painter.drawRect(pixels.adjusted(1, 1, -1, -1));
            continue;
        }
        if (emoji.startsWith(button)) {
            // Only the frame is drawn here: the prefix is removed and the place shrinks by 5
            // pixels a side, then the emoji that remains is drawn inside by the common last line.
            emoji.remove(0, button.size());
            painter.setPen(QPen(QColor(60, 60, 60), 2));
            painter.setBrush(Qt::white);
            painter.drawRoundedRect(pixels.adjusted(1, 1, -1, -1), 6, 6);
            pixels.adjust(5, 5, -5, -5);
        }
        painter.drawImage(pixels.topLeft(), DemoPictures::emoji(emoji, pixels.size()));
    }
}

// A background of the picture area: sky and ground, its items placed in twips.
QImage scene(const QStringList &row) {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    // Columns: file name, sky colour, ground colour, then one item each. The two bands meet at y =
    // 260 and together cover the 480 rows.
    painter.fillRect(QRect(0, 0, 640, 260), QColor(row.value(1)));
    painter.fillRect(QRect(0, 260, 640, 220), QColor(row.value(2)));
    // 15 twips make a pixel, so the whole picture spans 9600 x 7200 twips.
    drawItems(painter, row.mid(3), 1.0 / 15);
    return image;
}

// A photo to be cut into cells: its size in pixels, its colour, its items in pixels.
QImage photo(const QStringList &row) {
    // Columns: file name, width, height, background colour, then the items. The unit of 1.0 below
    // leaves their places in pixels.
    QImage image(row.value(1).toInt(), row.value(2).toInt(), QImage::Format_RGB32);
    image.fill(QColor(row.value(3)));
    QPainter painter(&image);
    drawItems(painter, row.mid(4), 1.0);
    return image;
}

bool exercises(const QString &source, const QString &parties) {
    const QDir sources(source + QStringLiteral("/parties"));
    for (const QString &name : sources.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        const QStringList lines = TextFile::readLines(sources.filePath(name));
        // parties must end with a slash, since file names are simply appended to it.
        if (!TextFile::write(parties + name, TextFile::joinLines(lines))) {
            return false;
        }
    }
    for (const QStringList &row : readDemoTable(source + QStringLiteral("/scenes.tsv"))) {
        // The format is named, so a scene is written as JPEG whatever extension the table gives;
        // photos below are PNG in the same way.
        if (!scene(row).save(parties + row.value(0), "JPG", 90)) {
            return false;
        }
    }
    // Photos are optional: a player whose sources have no such table skips this step.
    if (QFile::exists(source + QStringLiteral("/photos.tsv"))) {
        for (const QStringList &row : readDemoTable(source + QStringLiteral("/photos.tsv"))) {
            if (!photo(row).save(parties + row.value(0), "PNG")) {
                return false;
            }
        }
    }
    return true;
}

bool ownFiles(const QString &source, const QString &target) {
    for (const QStringList &row : readDemoTable(source + QStringLiteral("/sons.tsv"))) {
        // The name is relative to the player's own folder and may lead into a subfolder, but that
        // subfolder has to exist already, as speak() creates none.
        if (!DemoSounds::speak(row.value(1), target + row.value(0))) {
            return false;
        }
    }
    const QString folder = target + QStringLiteral("ressourc/");
    // One chain of conditions: files are made in this order, and the first that fails leaves the
    // later ones unmade. All the tunes are waves, so no mp3 encoding takes place here.
    return DemoSounds::tune({QStringLiteral("C6"), QStringLiteral("G6")}, 0.12,
                            QStringLiteral("pluck"), folder + QStringLiteral("trouve.wav")) &&
           DemoSounds::tune({QStringLiteral("G2"), QStringLiteral("E2")}, 0.18,
                            QStringLiteral("square"), folder + QStringLiteral("loupe.wav")) &&
           DemoSounds::tune({QStringLiteral("A4")}, 0.08, QStringLiteral("sine"),
                            folder + QStringLiteral("pointe.wav")) &&
           DemoSounds::tune({QStringLiteral("D3")}, 0.1, QStringLiteral("sine"),
                            folder + QStringLiteral("plouf.wav")) &&
           DemoSounds::tune({QStringLiteral("E5"), QStringLiteral("C5")}, 0.08,
                            QStringLiteral("sine"), folder + QStringLiteral("ote.wav")) &&
           DemoSounds::tune({QStringLiteral("G5"), QStringLiteral("D6")}, 0.07,
                            QStringLiteral("pluck"), folder + QStringLiteral("appphoto.wav")) &&
           DemoSounds::tune({QStringLiteral("C6"), QStringLiteral("G5"), QStringLiteral("C5")},
                            0.06, QStringLiteral("sine"), folder + QStringLiteral("wiipp.wav")) &&
           DemoSounds::tune({QStringLiteral("C4"), QStringLiteral("G3")}, 0.1,
                            QStringLiteral("square"), folder + QStringLiteral("annule.wav")) &&
           DemoSounds::tune({QStringLiteral("G4"), QStringLiteral("A4"), QStringLiteral("B4"),
                             QStringLiteral("D5"), QStringLiteral("G5")},
                            0.14, QStringLiteral("sawtooth"),
                            folder + QStringLiteral("fin_saxo.wav")) &&
           DemoSounds::tune({QStringLiteral("C6"), QStringLiteral("E6"), QStringLiteral("G6"),
                             QStringLiteral("C7")},
                            0.09, QStringLiteral("sine"), folder + QStringLiteral("magie2.wav")) &&
           DemoSounds::tune({QStringLiteral("C5"), QStringLiteral("E5"), QStringLiteral("G5"),
                             QStringLiteral("C6"), QStringLiteral("G5"), QStringLiteral("C6")},
                            0.15, QStringLiteral("pluck"),
                            folder + QStringLiteral("gagne_01.wav")) &&
           DemoSounds::tune({QStringLiteral("G4"), QStringLiteral("E4"), QStringLiteral("C4")},
                            0.25, QStringLiteral("triangle"),
                            folder + QStringLiteral("perdu_01.wav")) &&
           resultPicture(QStringLiteral("🏆"), QStringLiteral("Bravo !"))
               .save(folder + QStringLiteral("gagne.bmp"), "BMP") &&
           resultPicture(QStringLiteral("🙂"), QStringLiteral("On réessaie ?"))
               .save(folder + QStringLiteral("perdu.bmp"), "BMP") &&
           onWhite(DemoPictures::emoji(QStringLiteral("🗑️"), QSize(80, 80)))
               .save(folder + QStringLiteral("POUB_F.BMP"), "BMP") &&
           onWhite(DemoPictures::emoji(QStringLiteral("♻️"), QSize(80, 80)))
               .save(folder + QStringLiteral("POUB_O.BMP"), "BMP") &&
           finishButton(false).save(folder + QStringLiteral("btn_ab_r.bmp"), "BMP") &&
           finishButton(true).save(folder + QStringLiteral("btn_ab_e.bmp"), "BMP");
}

} // namespace

bool buildPlayerDemo(const QString &source, const QString &target) {
    const QString root = target + u'/';
    QDir(root).mkpath(QStringLiteral("parties"));
    QDir(root).mkpath(QStringLiteral("ressourc"));
    // Both helpers append names directly to these paths, hence the closing slashes. Voices and
    // window files are not made when the exercises fail.
    return exercises(source, root + QStringLiteral("parties/")) && ownFiles(source, root);
}
