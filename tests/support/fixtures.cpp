/*
 * Makes sound files with command-line tools, writes plain files and sets environment variables, so
 * that a test works in temporary folders. A failing tool's message goes through run() into the
 * caller's *error. The environment functions change the whole process, so programs started
 * afterwards inherit the values.
 */
#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

bool run(const QString &program, const QStringList &arguments, QString *error) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot be started also ends here; it has no error output, so errorString() gives
    // the reason.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        *error = program + QStringLiteral(" failed: ") +
                 QString::fromLocal8Bit(process.readAllStandardError()) + process.errorString();
        return false;
    }
    return true;
}

} // namespace

namespace Fixtures {

QString makeTone(const QString &folder, const QString &name, double seconds, QString *error,
                 const QString &wave) {
    // The working file has a name of its own: "a.wav" is first made as "a.tone.wav", then renamed.
    const QString wav =
        QDir(folder).filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".tone.wav"));
    if (!run(QStringLiteral("sox"),
             {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("22050"),
              QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("16"),
              wav, QStringLiteral("synth"), QString::number(seconds), wave, QStringLiteral("440")},
             error)) {
        return {};
    }
    const QString target = QDir(folder).filePath(name);
    if (name.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)) {
        if (!run(QStringLiteral("lame"), {QStringLiteral("--quiet"), wav, target}, error)) {
            return {};
        }
        QFile::remove(wav);
        return target;
    }
    // QFile::rename() does not replace an existing file, so an older target has to go first.
    QFile::remove(target);
    QFile::rename(wav, target);
    return target;
}

void freshTempFolder(std::unique_ptr<QTemporaryDir> &folder) {
    folder.reset();
    // QTemporaryDir builds on $TMPDIR, which may still name the folder just removed; unset, the
    // system's default serves.
    qunsetenv("TMPDIR");
    folder = std::make_unique<QTemporaryDir>();
    qputenv("TMPDIR", QFile::encodeName(folder->path()));
}

bool writeFile(const QString &path, const QByteArray &content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

void isolateEnvironment() {
    // Static, so that the folder lasts until the process ends and a second call sets the same
    // paths.
    static QTemporaryDir home;
    // Qt chooses its platform when the application object is made, so this must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path() + QStringLiteral("/runtime")));
    QDir().mkpath(home.path() + QStringLiteral("/runtime"));
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace Fixtures
