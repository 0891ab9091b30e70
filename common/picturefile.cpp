#include "picturefile.h"

#include "fileservices.h"

#include <memory>
#include <QFile>
#include <QImageReader>

namespace {

// The format of the pictures teachers use, known from the first bytes. Naming it
// spares the reader from loading every image plugin of the system to ask each.
QByteArray formatOf(QFile &file) {
    const QByteArray head = file.peek(8);
    if (head.startsWith("BM")) {
        return "bmp";
    }
    if (head.startsWith("\xFF\xD8\xFF")) {
        return "jpeg";
    }
    if (head.startsWith("\x89PNG")) {
        return "png";
    }
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        return "gif";
    }
    return {};
}

// A reader of the file, told its format when the content shows it.
struct OpenPicture {
    explicit OpenPicture(const QString &path) : file(path) {
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray format = formatOf(file);
            reader = std::make_unique<QImageReader>(&file, format);
            if (format.isEmpty()) {
                reader->setDecideFormatFromContent(true);
            } else {
                reader->setAutoDetectImageFormat(false);
            }
        } else {
            reader = std::make_unique<QImageReader>();
        }
    }
    QFile file;
    std::unique_ptr<QImageReader> reader;
};

} // namespace

namespace PictureFile {

QSize size(const QString &path) {
    if (!refusedFile(path, FileLimits::kPicture).isEmpty()) {
        return {};
    }
    OpenPicture picture(path);
    return picture.reader->size();
}

QImage read(const QString &path, QSize scaledTo) {
    if (!refusedFile(path, FileLimits::kPicture).isEmpty()) {
        return {};
    }
    OpenPicture picture(path);
    if (!scaledTo.isEmpty()) {
        picture.reader->setScaledSize(scaledTo);
        picture.reader->setQuality(100);
    }
    return picture.reader->read();
}

} // namespace PictureFile
