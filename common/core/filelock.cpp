#include "filelock.h"

#include "busyretry.h"
#include "logging.h"

#include <csignal>
#include <dirent.h>
#include <optional>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

QString lockPathOf(const QString &path) {
    const QFileInfo file(path);
    return file.absolutePath() + QStringLiteral("/.") + file.fileName() + QStringLiteral(".verrou");
}

// The lock's holder, named by the folder inside the lock: "<pid>_<machine>_<token>".
struct Holder {
    qint64 pid = 0;
    QString machine;
    QByteArray token;
    QString entry;
};

// The lock's holder; nothing when the lock cannot be looked into (it has just
// gone, or the server did not answer), an empty holder when it holds none yet.
std::optional<Holder> readHolder(const QString &lockPath) {
    DIR *folder = ::opendir(QFile::encodeName(lockPath).constData());
    if (folder == nullptr) {
        // A plain file is the lock of an older version of the suite: it names no
        // holder that is still writing.
        return errno == ENOTDIR ? std::optional<Holder>(Holder{}) : std::nullopt;
    }
    Holder holder;
    while (const dirent *entry = ::readdir(folder)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != u"." && name != u"..") {
            holder.entry = name;
            break;
        }
    }
    ::closedir(folder);
    // The machine's name comes between the first and the last "_".
    const qsizetype first = holder.entry.indexOf(u'_');
    const qsizetype last = holder.entry.lastIndexOf(u'_');
    if (first > 0 && last > first) {
        holder.pid = holder.entry.left(first).toLongLong();
        holder.machine = holder.entry.mid(first + 1, last - first - 1);
        holder.token = holder.entry.mid(last + 1).toLatin1();
    }
    return holder;
}

bool diedHere(const Holder &holder) {
    return holder.machine == QSysInfo::machineHostName() && holder.pid > 0 &&
           ::kill(pid_t(holder.pid), 0) != 0 && errno == ESRCH;
}

int removeFolder(const QString &path) {
    return retryWhileBusy([&path] { return ::rmdir(QFile::encodeName(path).constData()); });
}

// Removes a lock moved aside: its holder's folder, then itself (a lock file of an
// older version of the suite is a plain file).
void removeLock(const QString &path) {
    const std::optional<Holder> holder = readHolder(path);
    if (holder && !holder->entry.isEmpty()) {
        removeFolder(path + u'/' + holder->entry);
    }
    if (removeFolder(path) != 0 && errno == ENOTDIR) {
        retryWhileBusy([&path] { return ::unlink(QFile::encodeName(path).constData()); });
    }
}

QByteArray newToken() {
    return QByteArray::number(QRandomGenerator::system()->generate64(), 16);
}

} // namespace

FileLock::FileLock(const QString &path, std::chrono::milliseconds wait)
    : lockPath_(lockPathOf(path)), token_(newToken()) {
    QDeadlineTimer deadline(wait);
    const QDeadlineTimer longest(std::max(wait, kLongestWait));
    std::optional<std::pair<qint64, QString>> seenWriter;
    QByteArray seenToken;
    QElapsedTimer seenFor;
    QElapsedTimer lookedAt;
    while (!(held_ = tryCreate()) && !noLock_) {
        // Who holds the lock is looked at once a second, from the second second of
        // the wait: most waits end sooner, and looking into a lock that its holder
        // is removing can take a school's server a long moment.
        if (!lookedAt.isValid()) {
            lookedAt.start();
        } else if (lookedAt.elapsed() >= kLookEvery.count()) {
            lookedAt.restart();
            // A lock that cannot be looked into this time tells nothing.
            if (const std::optional<Holder> holder = readHolder(lockPath_)) {
                // The lock passed to another writer: the queue moves, the wait goes on.
                const std::pair writer(holder->pid, holder->machine);
                if (holder->pid != 0 && seenWriter && *seenWriter != writer) {
                    deadline.setRemainingTime(wait);
                }
                if (holder->pid != 0) {
                    seenWriter = writer;
                }
                if (holder->token != seenToken || !seenFor.isValid()) {
                    seenToken = holder->token;
                    seenFor.start();
                }
                if (diedHere(*holder) || seenFor.elapsed() > kStale.count()) {
                    takeOver(holder->token);
                    seenFor.invalidate();
                    continue;
                }
            }
        }
        if (deadline.hasExpired() || longest.hasExpired()) {
            qCWarning(lcFiles).noquote() << "fichier occupé :" << path;
            return;
        }
        // Writes last milliseconds: a writer tries again after a few, at a random
        // moment so that the waiting ones do not all come back together.
        QThread::usleep(1000 * QRandomGenerator::global()->bounded(2, 12));
    }
    if (held_) {
        keeper_ = std::thread([this] { keepHeld(); });
    }
}

QString FileLock::holderPath(const QByteArray &token) const {
    return lockPath_ + u'/' + QString::number(QCoreApplication::applicationPid()) + u'_' +
           QSysInfo::machineHostName() + u'_' + QString::fromLatin1(token);
}

void FileLock::keepHeld() {
    std::unique_lock<std::mutex> guard(keeping_);
    while (!givenBack_.wait_for(guard, kRenew, [this] { return done_; })) {
        const QByteArray renewed = newToken();
        if (retryWhileBusy([&] {
                return ::rename(QFile::encodeName(holderPath(token_)).constData(),
                                QFile::encodeName(holderPath(renewed)).constData());
            }) != 0) {
            // Taken over by a writer who saw no change for longer than any write
            // lasts: the lock there is no longer this writer's to give back.
            qCWarning(lcFiles).noquote() << "verrou perdu pendant l'écriture :" << lockPath_;
            held_ = false;
            return;
        }
        token_ = renewed;
    }
}

bool FileLock::tryCreate() {
    // Making a folder is the one step that a school's server does for one client
    // alone when several ask at once, whatever client the machines use: an
    // exclusive create of a file is not, through some of them.
    if (::mkdir(QFile::encodeName(lockPath_).constData(), 0755) != 0) {
        // Taken (some clients answer a taken name with EIO or EBUSY while another
        // makes it); else a folder where no lock can be made: nobody can take turns
        // there, and the write goes on as it would alone.
        noLock_ = errno != EEXIST && errno != EIO && errno != EBUSY;
        return false;
    }
    // Who holds it, for the others to see when it is left.
    ::mkdir(QFile::encodeName(holderPath(token_)).constData(), 0755);
    return true;
}

void FileLock::takeOver(const QByteArray &token) {
    // The lock is moved aside before it is removed: of several writers who saw it
    // left, one moves it; if what was moved is a new lock that another writer made
    // meanwhile, it is put back.
    const QString aside = lockPath_ + u'.' + QString::fromLatin1(token_);
    if (retryWhileBusy([&] {
            return ::rename(QFile::encodeName(lockPath_).constData(),
                            QFile::encodeName(aside).constData());
        }) != 0) {
        return;
    }
    const std::optional<Holder> moved = readHolder(aside);
    if (!moved || moved->token != token) {
        retryWhileBusy([&] {
            return ::rename(QFile::encodeName(aside).constData(),
                            QFile::encodeName(lockPath_).constData());
        });
        return;
    }
    removeLock(aside);
    qCInfo(lcFiles).noquote() << "verrou abandonné repris :" << lockPath_;
}

bool FileLock::mayWrite() const {
    return held_ || noLock_;
}

FileLock::~FileLock() {
    if (keeper_.joinable()) {
        {
            const std::lock_guard<std::mutex> guard(keeping_);
            done_ = true;
        }
        givenBack_.notify_one();
        keeper_.join();
    }
    if (held_) {
        release();
    }
}

void FileLock::release() {
    removeFolder(holderPath(token_));
    // A school's server may show the holder's folder late, or under a token it has
    // just been given: every entry of this process on this machine is taken away,
    // and the lock with it, a few times over before it is reported left.
    const QString mine = QString::number(QCoreApplication::applicationPid()) + u'_' +
                         QSysInfo::machineHostName() + u'_';
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (removeFolder(lockPath_) == 0) {
            return;
        }
        if (DIR *folder = ::opendir(QFile::encodeName(lockPath_).constData())) {
            QStringList entries;
            while (const dirent *entry = ::readdir(folder)) {
                entries.append(QFile::decodeName(entry->d_name));
            }
            ::closedir(folder);
            // Tried again only for a folder of this writer: a lock that holds none is
            // another writer's, made just after this one was given back.
            bool ours = false;
            for (const QString &entry : std::as_const(entries)) {
                if (entry.startsWith(mine)) {
                    removeFolder(lockPath_ + u'/' + entry);
                    ours = true;
                }
            }
            if (!ours) {
                return;
            }
        }
        QThread::msleep(50);
    }
    qCWarning(lcFiles).noquote() << "verrou non retiré :" << lockPath_;
}
