#include "filelock.h"

#include "logging.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

QString lockPath(const QString &path) {
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".verrou");
}

} // namespace

FileLock::FileLock(const QString &path, int waitMs)
    : lock_(std::make_unique<QLockFile>(lockPath(path))) {
    // No write holds a lock this long: an older lock was left by a machine that
    // stopped during its write.
    lock_->setStaleLockTime(30 * 1000);
    held_ = lock_->tryLock(waitMs);
    if (!held_ && lock_->error() == QLockFile::PermissionError) {
        // A folder where no lock can be made: nobody can take turns there, and the
        // write goes on as it would alone.
        writable_ = false;
        return;
    }
    if (!held_) {
        qCWarning(lcFiles).noquote() << "fichier occupé :" << path;
    }
}

bool FileLock::mayWrite() const {
    return held_ || !writable_;
}

FileLock::~FileLock() {
    if (held_) {
        lock_->unlock();
    }
}
