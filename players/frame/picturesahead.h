#pragma once

#include <future>
#include <QImage>
#include <QList>
#include <QString>

// The pictures of the next screen, decoded on a thread of their own while the
// child works on this one, each at the scale it will be shown at (1: its own
// size). A picture asked for that was not decoded ahead is decoded at once.
class PicturesAhead {
public:
    struct Wanted {
        QString path;
        double scale = 1;
    };

    void decode(QList<Wanted> wanted);
    // The picture, decoded ahead or now; null when it cannot be read. A picture
    // decoded ahead is handed over once.
    QImage take(const QString &path, double scale = 1);

private:
    QList<Wanted> wanted_;
    QList<QImage> decoded_;
    std::future<QList<QImage>> decoding_;
};
