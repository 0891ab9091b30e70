/*
 * Checks which folder DossierTemp() picks when the environment offers a good choice, a bad one or
 * none. The tests go from TMPDIR to XDG_RUNTIME_DIR, then to a folder for the machine under
 * XDG_CACHE_HOME, and at last to the home folder with a warning. init() clears the first two
 * variables before each test, and spoil() builds the folders that must be refused.
 */
#include "recorders.h"
#include "services.h"
#include "tempfolder.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path) {
    // lstat reports a link itself and not its target. The struct starts at zero, so a path that
    // cannot be read gives mode 0, which matches no expected mode.
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode;
}

// A folder that is not safe to write the hand-off files in.
void spoil(const QString &path, const QString &how, const QString &elsewhere) {
    if (how == QLatin1String("link")) {
        QFile::link(elsewhere, path);
        return;
    }
    // Makes the parents as well, which the cache case needs: the folder above readingsuite does
    // not exist yet.
    QDir().mkpath(path);
    if (how == QLatin1String("shared")) {
        ::chmod(QFile::encodeName(path).constData(), 01777);
    } else if (how == QLatin1String("someone else's")) {
        // Root can give it away; a user's own test sees it as shared instead.
        if (::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0) {
            ::chmod(QFile::encodeName(path).constData(), 0777);
        }
    }
}

} // namespace

class TestTempFolder : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    RecordingDialogs *dialogs_ = nullptr;

private Q_SLOTS:
    // The variables belong to the process, so a value set by one test would otherwise reach the
    // next.
    void init() {
        dialogs_ = install<RecordingDialogs>(Services::setDialogs);
        qunsetenv("TMPDIR");
        qunsetenv("XDG_RUNTIME_DIR");
    }

    void anOwnPrivateTmpdirIsTaken() {
        QTemporaryDir dir;
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        QCOMPARE(DossierTemp(), dir.path() + u'/');
    }

    void anUnsafeTmpdirGivesWayToTheRuntimeFolder_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("shared sticky folder, as /tmp") << "shared";
        QTest::addRow("someone else's folder") << "someone else's";
        QTest::addRow("link") << "link";
    }
    void anUnsafeTmpdirGivesWayToTheRuntimeFolder() {
        QFETCH(QString, how);
        QTemporaryDir runtime;
        // The name takes the row's word, as in tmp-link, so that rows sharing root_ do not meet
        // each other's folders.
        const QString tmpdir = root_.filePath(QStringLiteral("tmp-") + how);
        spoil(tmpdir, how, runtime.path());
        qputenv("TMPDIR", QFile::encodeName(tmpdir));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(DossierTemp(), runtime.path() + u'/');
    }

    void withoutEitherTheCacheFolderIsStableAndPrivate() {
        const QString folder = DossierTemp();
        // One folder a machine: a home on the school's server is shared by many.
        QCOMPARE(folder, qEnvironmentVariable("XDG_CACHE_HOME") + QStringLiteral("/readingsuite/") +
                             QSysInfo::machineHostName() + u'/');
        QCOMPARE(modeOf(folder) & 0777, mode_t(0700));
        // The folder ends in a slash, so adding .. names the readingsuite folder above the
        // machine's own. Both levels must be closed to other users.
        QCOMPARE(modeOf(QFileInfo(folder + QStringLiteral("..")).canonicalFilePath()) & 0777,
                 mode_t(0700));
        QCOMPARE(DossierTemp(), folder);
        QVERIFY(dialogs_->warnings.isEmpty());
    }

    void aSquattedCacheFolderIsSaidAndNothingIsScattered() {
        const QString cache = root_.filePath(QStringLiteral("cache"));
        const QString previous = qEnvironmentVariable("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
        spoil(cache + QStringLiteral("/readingsuite"), QStringLiteral("someone else's"), {});
        const QString folder = DossierTemp();
        QCOMPARE(folder, QDir::homePath() + u'/');
        QCOMPARE(DossierTemp(), folder);
        // Two calls fell back to the home folder, but the user is told once.
        QCOMPARE(dialogs_->warnings.size(), 1);
        QVERIFY(dialogs_->warnings.first().text.contains(cache));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(previous));
    }
};

SUITE_TEST_GUILESS_MAIN(TestTempFolder)
#include "tst_tempfolder.moc"
