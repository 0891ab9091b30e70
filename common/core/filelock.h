#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <QString>
#include <thread>

// A lock on a shared file for the time of one write: a hidden folder beside it
// (".<name>.verrou"), holding one folder that names the process, its machine and a
// token of the lock's own ("<pid>_<machine>_<token>"), so that several programs on several machines
// of a school, writing to one folder of its server, take turns. A lock whose holder died on this
// machine is taken over at once; any other, once the same lock has been seen for longer than a
// write can last (kStale), measured by this machine's own clock (the server's and the other
// machines' clocks may differ). A write that lasts long (a server under load) keeps its lock: its
// holder takes a new token every kRenew, and a lock whose token changes is in use.
class FileLock {
public:
    // No write holds its lock this long without its holder showing it still writes:
    // the slowest writes and renewals seen on a school's server under load last
    // 11 to 14 s, so a lock is taken for left only well beyond.
    static constexpr std::chrono::milliseconds kStale{30000};
    // How long a writer waits by default without seeing the lock pass from one
    // writer to another: long enough for a lock left by a machine that stopped
    // during its write to be taken over. While the lock passes, the writers who
    // waited with this one are writing in turn, and the wait goes on (a write
    // refused loses what a child did), up to kLongestWait.
    static constexpr std::chrono::milliseconds kWait{60000};
    static constexpr std::chrono::milliseconds kLongestWait{240000};
    // How often a waiting writer looks at who holds the lock.
    static constexpr std::chrono::milliseconds kLookEvery{1000};
    // How often the holder shows that it still writes.
    static constexpr std::chrono::milliseconds kRenew{2500};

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
    QString holderPath(const QByteArray &token) const;
    // Gives the held lock a new token every kRenew until the lock is given back.
    void keepHeld();
    // Gives the lock back: its holder's folder, then itself.
    void release();
    // Takes away the lock whose holder has `token`, left by a writer that stopped.
    void takeOver(const QByteArray &token);

    QString lockPath_;
    // The token of the lock as this writer holds it; the keeper changes it.
    QByteArray token_;
    std::atomic<bool> held_ = false;
    bool noLock_ = false;
    std::mutex keeping_;
    std::condition_variable givenBack_;
    bool done_ = false;
    std::thread keeper_;
};

static_assert(FileLock::kWait > FileLock::kStale);
static_assert(FileLock::kLongestWait > FileLock::kWait);
static_assert(FileLock::kRenew * 3 < FileLock::kStale);
