#include "picturefile.h"

#include <QImageReader>

namespace PictureFile {

QSize size(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QImage read(const QString &path, QSize scaledTo) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!scaledTo.isEmpty()) {
        reader.setScaledSize(scaledTo);
        reader.setQuality(100);
    }
    return reader.read();
}

} // namespace PictureFile
