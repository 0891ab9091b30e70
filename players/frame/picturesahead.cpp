#include "picturesahead.h"

#include "picturefile.h"

namespace {

QImage readAt(const QString &path, double scale) {
    if (scale == 1) {
        return PictureFile::read(path);
    }
    const QSize size = PictureFile::size(path);
    const QSize shown(int(size.width() * scale), int(size.height() * scale));
    return shown.isEmpty() ? QImage() : PictureFile::read(path, shown);
}

QList<QImage> decodeAll(const QList<PicturesAhead::Wanted> &wanted) {
    QList<QImage> images;
    images.reserve(wanted.size());
    for (const PicturesAhead::Wanted &picture : wanted) {
        images.append(readAt(picture.path, picture.scale));
    }
    return images;
}

} // namespace

void PicturesAhead::decode(QList<Wanted> wanted) {
    // A decoding still running is waited for as its future is replaced.
    decoding_ = {};
    wanted_ = std::move(wanted);
    decoded_.clear();
    decoding_ = std::async(std::launch::async, decodeAll, wanted_);
}

QImage PicturesAhead::take(const QString &path, double scale) {
    if (decoding_.valid()) {
        decoded_ = decoding_.get();
    }
    for (qsizetype i = 0; i < wanted_.size(); ++i) {
        if (wanted_.at(i).path == path && wanted_.at(i).scale == scale) {
            const QImage image = decoded_.at(i);
            wanted_.removeAt(i);
            decoded_.removeAt(i);
            return image;
        }
    }
    return readAt(path, scale);
}
