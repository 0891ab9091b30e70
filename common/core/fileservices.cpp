/*
 * Answers questions about paths and creates folders, keeping no state between calls. The checks
 * ask the file system afresh each time, so an answer holds only for that moment. Creating a folder
 * reuses the folder check at each level and is the one operation here that shows a dialog; the
 * others just return a result.
 */
#include "fileservices.h"

#include "coreservices.h"
#include "dialogs.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <sys/stat.h>

bool FichierExiste(const QString &path) {
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    if (!info.isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    file.close();
    return true;
}

QString refusedFile(const QString &path, qint64 limit) {
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("le fichier est introuvable");
    }
    if (!info.isFile()) {
        return QStringLiteral("ce n'est pas un fichier ordinaire (un dossier, un tube, un "
                              "périphérique, ou un lien vers l'un d'eux)");
    }
    // A file of exactly `limit` bytes is accepted. The message shows whole megabytes: 4194304
    // gives "4 Mo".
    if (info.size() > limit) {
        return QStringLiteral("le fichier dépasse %1 Mo").arg(limit / (1024 * 1024));
    }
    return {};
}

QString unwritableReason(const QString &folder) {
    QString existing = folder;
    // Free space can only be asked of a folder that exists, so this climbs: with "/srv/a/b"
    // missing, "/srv/a" is tried next. An empty path ends the climb.
    while (!existing.isEmpty() && !QFileInfo(existing).isDir()) {
        existing = QFileInfo(existing).path();
    }
    const QStorageInfo disk(existing);
    if (disk.isValid() && disk.bytesAvailable() < 1024 * 1024) {
        return QStringLiteral("le disque est plein");
    }
    return QStringLiteral("le dossier ne peut pas être écrit");
}

bool DossierExiste(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool CreeDossier(const QString &path) {
    const QString failure = QStringLiteral("Une erreur est survenue lors de la tentative de "
                                           "création de :\r\n") +
                            path + QStringLiteral("\r\n");
    const bool absolute = path.startsWith(u'/');
    // "/a//b" gives "a" and "b", so "/a" is made before "/a/b"; an empty path makes nothing and
    // succeeds.
    const QStringList components = path.split(u'/', Qt::SkipEmptyParts);
    QString prefix = absolute ? QStringLiteral("/") : QString();
    for (const QString &component : components) {
        const QString folder = prefix + component;
        if (!DossierExiste(folder)) {
            const QByteArray native = QFile::encodeName(folder);
            if (::mkdir(native.constData(), 0777) != 0) {
                // errno is read before the dialog opens, since later calls may overwrite it.
                const QString reason = QString::fromLocal8Bit(std::strerror(errno));
                Services::dialogs().warning(QStringLiteral("Problème !"), failure + reason);
                return false;
            }
        }
        prefix = folder + u'/';
    }
    return true;
}
