#include "soundcache.h"

#include <QFileInfo>

std::shared_ptr<const PcmSound> SoundCache::get(const QString &path) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        drop(path);
        return nullptr;
    }
    const auto found = entries_.find(path);
    if (found != entries_.end() && found->modified == file.lastModified() &&
        found->size == file.size()) {
        uses_.splice(uses_.begin(), uses_, found->use);
        return found->sound;
    }
    drop(path);
    std::shared_ptr<const PcmSound> sound = PcmSound::decodeFile(path);
    if (!sound) {
        return nullptr;
    }
    uses_.push_front(path);
    entries_.insert(path, {sound, file.lastModified(), file.size(), uses_.begin()});
    bytes_ += sound->bytes();
    while (bytes_ > bound_ && uses_.size() > 1) {
        drop(uses_.back());
    }
    return sound;
}

void SoundCache::drop(const QString &path) {
    const auto found = entries_.find(path);
    if (found == entries_.end()) {
        return;
    }
    bytes_ -= found->sound->bytes();
    uses_.erase(found->use);
    entries_.erase(found);
}
