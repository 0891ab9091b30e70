#pragma once

#include <chrono>
#include <QString>

// A lock on a shared file for the time of one write: a hidden folder beside it
// (".<name>.verrou"), holding one folder that names the process, its machine and a
// token of the lock's own ("<pid>_<machine>_<token>"), so that several programs on several machines
// of a school, writing to one folder of its server, take turns. A lock whose holder died on this
// machine is taken over at once; any other, once the same lock has been seen for longer than a
// write can last (kStale), measured by this machine's own clock (the server's and the other
// machines' clocks may differ).
class FileLock {
public:
    // No write holds its lock this long.
    static constexpr std::chrono::milliseconds kStale{10000};
    // How long a writer waits at most by default: long enough for a lock left by a
    // machine that stopped during its write to be taken over, then for the writers
    // who waited with this one to write in turn, so that no write fails for it.
    static constexpr std::chrono::milliseconds kWait{30000};
    // How often a waiting writer looks at who holds the lock.
    static constexpr std::chrono::milliseconds kLookEvery{1000};

    explicit FileLock(const QString &path, std::chrono::milliseconds wait = kWait);
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    // The lock is held, or the folder takes no lock file at all (no other writer
    // can take turns there either): the write may go on.
    bool mayWrite() const;

private:
    // The lock made: true when made, false when another holds it; `noLock_` when
    // the folder takes none.
    bool tryCreate();
    QString holderPath() const;
    // Takes away the lock whose holder has `token`, left by a writer that stopped.
    void takeOver(const QByteArray &token);

    QString lockPath_;
    QByteArray token_;
    bool held_ = false;
    bool noLock_ = false;
};

static_assert(FileLock::kWait > FileLock::kStale);
