#pragma once

#include <memory>
#include <QString>

class QLockFile;

// A lock on a shared file for the time of one write, held in a hidden file beside
// it (".<name>.verrou") that names the process and its machine, so that several
// programs on several machines of a school, writing to one folder of its server,
// take turns. A lock whose holder died on this machine, or that is older than a
// write can last, is taken over.
class FileLock {
public:
    // Waits for the lock at most `waitMs`.
    explicit FileLock(const QString &path, int waitMs = 5000);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // The lock is held, or the folder takes no lock file at all (no other writer
    // can take turns there either): the write may go on.
    bool mayWrite() const;

private:
    std::unique_ptr<QLockFile> lock_;
    bool held_ = false;
    bool writable_ = true;
};
