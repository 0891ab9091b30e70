#include "tempfolder.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t modeOf(const QString &path) {
    struct stat info {};
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode;
}

} // namespace

class TestTempFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tmpdirIsTakenWhenSet() {
        QTemporaryDir dir;
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
        QCOMPARE(DossierTemp(), dir.path() + u'/');
        qunsetenv("TMPDIR");
    }

    void withoutTmpdirTheFolderIsPrivate() {
        qunsetenv("TMPDIR");
        const QString folder = DossierTemp();
        QVERIFY(folder.endsWith(u'/'));
        QVERIFY(folder != QStringLiteral("/tmp/"));
        QVERIFY(S_ISDIR(modeOf(folder)));
        QCOMPARE(modeOf(folder) & 0777, mode_t(0700));
    }

    void privateFolderIsMadeWithMode0700() {
        QTemporaryDir base;
        const QString folder = privateTempFolder(base.path());
        QCOMPARE(folder, base.path() + QStringLiteral("/readingsuite-%1/").arg(::getuid()));
        QCOMPARE(modeOf(folder) & 0777, mode_t(0700));
        QCOMPARE(privateTempFolder(base.path()), folder);
    }

    void plantedNameIsNotUsed_data() {
        QTest::addColumn<QString>("kind");
        QTest::addRow("folder others can write to") << "open";
        QTest::addRow("link to another folder") << "link";
        QTest::addRow("plain file") << "file";
    }
    void plantedNameIsNotUsed() {
        QFETCH(QString, kind);
        QTemporaryDir base;
        QTemporaryDir elsewhere;
        const QString planted = base.path() + QStringLiteral("/readingsuite-%1").arg(::getuid());
        if (kind == QLatin1String("open")) {
            QVERIFY(QDir().mkdir(planted));
            ::chmod(QFile::encodeName(planted).constData(), 0777);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(elsewhere.path(), planted));
        } else {
            QFile file(planted);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString folder = privateTempFolder(base.path());
        QVERIFY(folder != planted + u'/');
        QVERIFY(folder.startsWith(base.path()));
        QCOMPARE(modeOf(folder) & 0777, mode_t(0700));
        QVERIFY(S_ISDIR(modeOf(folder)));
    }
};

SUITE_TEST_GUILESS_MAIN(TestTempFolder)
#include "tst_tempfolder.moc"
