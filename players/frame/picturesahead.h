#pragma once

#include <deque>
#include <future>
#include <QImage>
#include <QList>
#include <QString>

// The pictures of a screen, decoded on a thread of their own while the child works
// on the screen before it, each at the scale it will be shown at (1: its own size).
// The batch of the screen shown stays while the next one's is decoded, so that a
// screen's pictures come from the batch decoded for it. A picture asked for that
// was not decoded ahead is decoded at once.
class PicturesAhead {
public:
    struct Wanted {
        QString path;
        double scale = 1;
    };

    // A new batch; only the one before it is kept.
    void decode(QList<Wanted> wanted);
    // The picture, decoded ahead or now; null when it cannot be read. A picture
    // decoded ahead is handed over once.
    QImage take(const QString &path, double scale = 1);
    // How many pictures had to be decoded at once, on the window's thread.
    int decodedAtOnce() const { return decodedAtOnce_; }

private:
    struct Batch {
        QList<Wanted> wanted;
        QList<QImage> decoded;
        std::future<QList<QImage>> decoding;
    };

    std::deque<Batch> batches_;
    int decodedAtOnce_ = 0;
};
