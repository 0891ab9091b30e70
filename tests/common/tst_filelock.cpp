#include "filelock.h"
#include "testmain.h"
#include "textfile.h"

#include <atomic>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <sys/time.h>
#include <thread>

// The lock beside a shared file, as the programs of several machines meet it on a
// school's server.
class TestFileLock : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString results() const { return dir_.filePath(QStringLiteral("AB.csv")); }
    QString lockOf() const { return dir_.filePath(QStringLiteral(".AB.csv.verrou")); }

    // A lock as a program on `host` leaves it, dated `secondsAgo`.
    void plantLock(qint64 pid, const QString &host, int secondsAgo) const {
        QVERIFY(QDir().mkpath(lockOf() + QStringLiteral("/%1_%2_1a2b3c").arg(pid).arg(host)));
        const timeval past[2] = {{::time(nullptr) - secondsAgo, 0},
                                 {::time(nullptr) - secondsAgo, 0}};
        QCOMPARE(::utimes(QFile::encodeName(lockOf()).constData(), past), 0);
    }

    static qint64 deadPid() {
        QProcess done;
        done.start(QStringLiteral("true"), {});
        done.waitForFinished();
        return done.processId() != 0 ? done.processId() : 999999;
    }

private Q_SLOTS:
    void init() {
        QDir(lockOf()).removeRecursively();
        QFile::remove(lockOf());
        QVERIFY(TextFile::create(results(), QStringLiteral("Num\tNote\r\n")));
    }
    void cleanup() { QFile::remove(results()); }

    void aLiveLockOfAnotherMachineIsWaitedForThenRefused() {
        plantLock(4242, QStringLiteral("autre-poste"), 0);
        QElapsedTimer waited;
        waited.start();
        const FileLock lock(results(), std::chrono::milliseconds(400));
        QVERIFY(!lock.mayWrite());
        QVERIFY(waited.elapsed() >= 400);
        QVERIFY(QFileInfo(lockOf()).isDir());
    }

    // Other machines write in turn while this one waits (a class after a machine
    // stopped during its write): the wait goes on past its length while the lock
    // passes from one writer to the next, and the write is made.
    void aWriterWaitsWhileOthersWriteInTurn() {
        plantLock(4242, QStringLiteral("autre-poste"), 0);
        std::atomic<bool> stop = false;
        std::thread others([&] {
            for (qint64 pid = 4243; pid < 4248 && !stop; ++pid) {
                std::this_thread::sleep_for(std::chrono::milliseconds(800));
                QDir lock(lockOf());
                for (const QString &holder : lock.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    lock.rename(holder, QStringLiteral("%1_autre-poste_1a2b3c").arg(pid));
                }
            }
            QDir(lockOf()).removeRecursively();
        });
        QElapsedTimer waited;
        waited.start();
        const FileLock lock(results(), std::chrono::milliseconds(2500));
        stop = true;
        others.join();
        QVERIFY(lock.mayWrite());
        QVERIFY2(waited.elapsed() > 3000, qPrintable(QString::number(waited.elapsed())));
    }

    void aLockOfAnotherMachineIsTakenOnceItsWriterHasDone() {
        plantLock(4242, QStringLiteral("autre-poste"), 0);
        std::thread otherMachine([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            QDir(lockOf()).removeRecursively();
        });
        QElapsedTimer waited;
        waited.start();
        const bool written = TextFile::append(results(), QStringLiteral("001\t09,00\r\n"));
        otherMachine.join();
        QVERIFY(written);
        QVERIFY(waited.elapsed() >= 300);
        // Tried again within milliseconds, not after a long pause.
        QVERIFY2(waited.elapsed() < 600, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(TextFile::readLines(results()), (QStringList{"Num\tNote", "001\t09,00"}));
    }

    // A lock that no writer holds any longer is taken over: at once when its writer
    // died on this machine; when another machine's, once it has stayed there longer
    // than a write can last, by this machine's clock.
    void aLeftLockIsTakenOver_data() {
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("atMostMs");
        QTest::addColumn<bool>("olderKind");
        QTest::addRow("its writer died on this machine")
            << deadPid() << QSysInfo::machineHostName() << 0 << 2500 << false;
        const int stale = int(FileLock::kStale.count());
        QTest::addRow("another machine stopped during its write")
            << qint64(4242) << QStringLiteral("autre-poste") << stale << stale + 2500 << false;
        QTest::addRow("the lock file of an older version, left by a kill")
            << qint64(0) << QString() << stale << stale + 2500 << true;
    }
    void aLeftLockIsTakenOver() {
        QFETCH(qint64, pid);
        QFETCH(QString, host);
        QFETCH(int, atLeastMs);
        QFETCH(int, atMostMs);
        QFETCH(bool, olderKind);
        if (olderKind) {
            QFile lock(lockOf());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("4242\ntilvano\nautre-poste\n");
        } else {
            plantLock(pid, host, 0);
        }
        QElapsedTimer waited;
        waited.start();
        QVERIFY(TextFile::append(results(), QStringLiteral("001\t09,00\r\n")));
        QVERIFY2(waited.elapsed() >= atLeastMs && waited.elapsed() <= atMostMs,
                 qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(TextFile::readLines(results()).size(), 2);
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"AB.csv"});
    }

    // A write that lasts longer than kStale (a server under load) is still going on:
    // its lock is not taken from it, and the next writer waits for its end.
    void aLongWriteKeepsItsLock() {
        std::atomic<bool> writing = true;
        std::atomic<bool> started = false;
        std::atomic<bool> slowHeld = false;
        const qint64 lasts = FileLock::kStale.count() + 3000;
        std::thread slowWriter([&] {
            {
                const FileLock lock(results());
                slowHeld = lock.mayWrite();
                started = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(lasts));
                writing = false;
            }
        });
        while (!started) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        QElapsedTimer waited;
        waited.start();
        bool alone = false;
        {
            const FileLock lock(results());
            alone = lock.mayWrite() && !writing;
        }
        slowWriter.join();
        QVERIFY(slowHeld);
        QVERIFY2(alone, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!QFileInfo::exists(lockOf()));
    }

    // A school's server may show the holder's folder under another token of the
    // same writer: the lock is given back all the same, not left for others to wait.
    void aLockIsGivenBackUnderAnyOfItsTokens() {
        {
            const FileLock lock(results());
            QVERIFY(lock.mayWrite());
            QDir folder(lockOf());
            const QString entry = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
            QVERIFY(!entry.isEmpty());
            QVERIFY(folder.rename(entry, entry.section(u'_', 0, -2) + QStringLiteral("_autre")));
        }
        QVERIFY(!QFileInfo::exists(lockOf()));
    }

    // The date of a lock file is the server's, or another machine's: a clock that
    // is late or early never makes a lock in use look left.
    void theDateOfALockIsNotTrusted() {
        plantLock(4242, QStringLiteral("autre-poste"), 3600);
        const FileLock lock(results(), std::chrono::milliseconds(400));
        QVERIFY(!lock.mayWrite());
        QVERIFY(QFileInfo(lockOf()).isDir());
    }
};

SUITE_TEST_GUILESS_MAIN(TestFileLock)
#include "tst_filelock.moc"
