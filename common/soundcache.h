#pragma once

#include "pcmsound.h"

#include <list>
#include <memory>
#include <QDateTime>
#include <QHash>
#include <QString>

// The sounds a program has decoded, kept until they take more than the bound,
// the least recently played going first. A file changed on disk is decoded anew.
class SoundCache {
public:
    explicit SoundCache(std::size_t boundBytes = std::size_t(96) << 20) : bound_(boundBytes) {}

    // The decoded file, decoding it when needed; null when it cannot be played.
    std::shared_ptr<const PcmSound> get(const QString &path);
    bool contains(const QString &path) const { return entries_.contains(path); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::shared_ptr<const PcmSound> sound;
        QDateTime modified;
        qint64 size = 0;
        std::list<QString>::iterator use;
    };
    void drop(const QString &path);

    std::size_t bound_;
    std::size_t bytes_ = 0;
    QHash<QString, Entry> entries_;
    std::list<QString> uses_; // most recent first
};
