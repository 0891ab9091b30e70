/*
 * Decodes lists of pictures on a second thread and hands them over one by one. decode() starts a
 * batch on its own copy of the list; take() searches the batches, waits for the one that lists the
 * picture if it is still running, and reads the file itself when none does.
 */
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
    // A batch still decoding is waited for as it is dropped.
    while (batches_.size() > 1) {
        batches_.pop_front();
    }
    Batch batch;
    batch.wanted = std::move(wanted);
    batch.decoding = std::async(std::launch::async, decodeAll, batch.wanted);
    batches_.push_back(std::move(batch));
}

QImage PicturesAhead::take(const QString &path, double scale) {
    for (Batch &batch : batches_) {
        for (qsizetype i = 0; i < batch.wanted.size(); ++i) {
            if (batch.wanted.at(i).path != path || batch.wanted.at(i).scale != scale) {
                continue;
            }
            // A future gives its result once and is no longer valid afterwards; later calls use
            // the images kept in the batch.
            if (batch.decoding.valid()) {
                batch.decoded = batch.decoding.get();
            }
            const QImage image = batch.decoded.at(i);
            // Both lists lose the same position, so that a path and its image keep the same index.
            batch.wanted.removeAt(i);
            batch.decoded.removeAt(i);
            return image;
        }
    }
    ++decodedAtOnce_;
    return readAt(path, scale);
}
