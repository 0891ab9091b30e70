#include "programfolder.h"

#include "windowsname.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

QString programFolder(const char *environmentVariable) {
    return ProgramFolder::resolve(
        qEnvironmentVariable(environmentVariable), QCoreApplication::applicationDirPath(),
        ProgramFolder::nameOf(environmentVariable),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
        [](const QString &folder) { return QFileInfo(folder).isWritable(); });
}

namespace ProgramFolder {

QString nameOf(const char *environmentVariable) {
    QString name = QString::fromLatin1(environmentVariable).toLower();
    if (name.endsWith(QLatin1String("_dir"))) {
        name.chop(4);
    }
    return name;
}

QString resolve(const QString &chosen, const QString &executableFolder, const QString &name,
                const QString &userDataFolder,
                const std::function<bool(const QString &)> &writable) {
    if (!chosen.isEmpty()) {
        return withTrailingSlash(QDir(chosen).absolutePath());
    }
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../share/tilvano/") + name);
    if (!QFileInfo(installed).isDir()) {
        return withTrailingSlash(executableFolder);
    }
    if (writable(installed)) {
        return withTrailingSlash(installed);
    }
    // The learners' results and names are written in the program's folder: the
    // user works in a copy of the installed content, made once and then kept.
    const QString own = userDataFolder + QStringLiteral("/tilvano/") + name;
    if (!QFileInfo(own).isDir() && !copyFolder(installed, own)) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Le dossier %1 n'a pas pu être copié dans %2.")
                                    .arg(installed, own)));
    }
    return withTrailingSlash(QFileInfo(own).isDir() ? own : installed);
}

bool copyFolder(const QString &from, const QString &to) {
    // Copied into a folder beside the target, which takes its name once whole: a
    // copy cut short is never taken for the user's folder.
    const QString partial = to + QStringLiteral(".copie");
    QDir(partial).removeRecursively();
    if (!QDir().mkpath(partial)) {
        return false;
    }
    const QDir source(from);
    QDirIterator entries(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString target = partial + u'/' + source.relativeFilePath(entry.filePath());
        const bool copied =
            entry.isDir()
                ? QDir().mkpath(target)
                : QFile::copy(entry.filePath(), target) &&
                      QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        if (!copied) {
            QDir(partial).removeRecursively();
            return false;
        }
    }
    return QDir().rename(partial, to);
}

} // namespace ProgramFolder
