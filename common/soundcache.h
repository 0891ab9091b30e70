#pragma once

#include "pcmsound.h"

#include <future>
#include <list>
#include <memory>
#include <QDateTime>
#include <QHash>
#include <QString>

class QFileInfo;

// The sounds a program has decoded, kept until they take more than the bound,
// the least recently played going first. A file changed on disk is decoded anew.
// A sound can be decoded ahead, on a thread of its own, while the screen that will
// play it is built.
class SoundCache {
public:
    // By default a minute of sound: the screens of a few lesson lines, played
    // without decoding again; a screen decodes ahead what it will play.
    explicit SoundCache(std::size_t boundBytes = std::size_t(PcmSound::kRate) *
                                                 PcmSound::kChannels * sizeof(float) * 60)
        : bound_(boundBytes) {}

    // Starts decoding the file on a thread of its own, unless it is decoded or on its way.
    void prefetch(const QString &path);
    // The decoded file, decoding it now, or waiting for its decoding ahead, when
    // needed; null when it cannot be played.
    std::shared_ptr<const PcmSound> get(const QString &path);
    bool contains(const QString &path) const { return entries_.contains(path); }
    // What the decoded sounds hold (a sound decoded ahead counts once it is done).
    std::size_t bytes() const { return bytes_; }

private:
    using Decoding = std::shared_future<std::shared_ptr<const PcmSound>>;
    struct Entry {
        Decoding sound;
        QDateTime modified;
        qint64 size = 0;
        std::size_t bytes = 0; // counted once the sound is decoded
        std::list<QString>::iterator use;
    };
    // The entry of the file as it is on disk, started with the launch when missing
    // or out of date; null when there is no such file.
    Entry *entry(const QString &path, std::launch launch);
    void count(Entry &entry, const PcmSound &sound);
    // Counts the sounds decoded ahead since, then keeps the cache within its bound.
    void countDecoded();
    void drop(const QString &path);

    std::size_t bound_;
    std::size_t bytes_ = 0;
    QHash<QString, Entry> entries_;
    std::list<QString> uses_; // most recent first
};
