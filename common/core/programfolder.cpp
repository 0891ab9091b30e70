#include "programfolder.h"

#include "coreservices.h"
#include "dialogs.h"
#include "fileservices.h"
#include "windowsname.h"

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
        Services::dialogs().warning(
            QStringLiteral("Problème"),
            QStringLiteral("Le contenu du programme n'a pas pu être copié dans votre dossier :\n%1"
                           "\n\nRaison : %2.\n\nLes leçons et les exercices restent lisibles, "
                           "mais les noms et les résultats des élèves ne pourront pas être "
                           "enregistrés. Libérez de la place ou demandez l'accès à ce dossier, "
                           "puis relancez le programme.")
                .arg(QDir::toNativeSeparators(own), unwritableReason(userDataFolder)));
    }
    return withTrailingSlash(QFileInfo(own).isDir() ? own : installed);
}

bool copyFolder(const QString &from, const QString &to) {
    // Copied into a folder beside the target, which takes its name once whole: a
    // copy cut short is never taken for the user's folder.
    const QString partial = to + QStringLiteral(".copie");
    // A copy cut short is removed; anything else at that name (a link planted
    // there) is removed itself, never followed.
    const QFileInfo previous(partial);
    if (previous.isSymLink() || (previous.exists() && !previous.isDir())) {
        QFile::remove(partial);
    } else if (previous.isDir()) {
        QDir(partial).removeRecursively();
    }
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
