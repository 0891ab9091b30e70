/*
 * Keeps decoded sounds by path, beside a list in order of use that decides which goes first. Each
 * entry holds a future, run on its own thread for prefetch() or in the caller's for get(), and its
 * place in the list, so both containers must change together.
 */
#include "soundcache.h"

#include <QFileInfo>

SoundCache::Entry *SoundCache::entry(const QString &path, std::launch launch) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        drop(path);
        return nullptr;
    }
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->modified == file.lastModified() &&
        found->size == file.size()) {
        return &*found;
    }
    drop(path);
    uses_.push_front(path);
    return &*entries_.insert(path, {std::async(launch, &PcmSound::decodeFile, path).share(),
                                    file.lastModified(), file.size(), 0, uses_.begin()});
}

void SoundCache::prefetch(const QString &path) {
    countDecoded();
    entry(path, std::launch::async);
}

std::shared_ptr<const PcmSound> SoundCache::get(const QString &path) {
    Entry *found = entry(path, std::launch::deferred);
    if (found == nullptr) {
        return nullptr;
    }
    std::shared_ptr<const PcmSound> sound = found->sound.get();
    // A failed decoding is not kept, so the next call tries the file again.
    if (!sound) {
        drop(path);
        return nullptr;
    }
    // Moving the node with splice keeps the entry's iterator valid.
    uses_.splice(uses_.begin(), uses_, found->use);
    count(*found, *sound);
    // This may drop entries, so it comes after the last use of found.
    countDecoded();
    return sound;
}

void SoundCache::count(Entry &entry, const PcmSound &sound) {
    if (entry.bytes == 0) {
        entry.bytes = sound.bytes();
        bytes_ += entry.bytes;
    }
}

void SoundCache::countDecoded() {
    for (Entry &entry : entries_) {
        if (entry.bytes == 0 &&
            entry.sound.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (const std::shared_ptr<const PcmSound> sound = entry.sound.get()) {
                count(entry, *sound);
            }
        }
    }
    // The most recent sound stays even when it exceeds the bound alone.
    while (bytes_ > bound_ && uses_.size() > 1) {
        drop(uses_.back());
    }
}

void SoundCache::drop(const QString &path) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) {
        return;
    }
    bytes_ -= found->bytes;
    // path may be the string in this very node, as countDecoded() passes uses_.back(), so it is
    // not read after this.
    uses_.erase(found->use);
    entries_.erase(found);
}
