#include "tempfolder.h"

#include "coreservices.h"
#include "dialogs.h"
#include "windowsname.h"

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// This machine's name, as a folder name.
QString machineFolderName() {
    QString name = QSysInfo::machineHostName();
    name.replace(u'/', u'_');
    return name.isEmpty() || name.startsWith(u'.') ? QStringLiteral("poste") : name;
}

// $XDG_CACHE_HOME (or ~/.cache) + "/readingsuite/<machine>", made private when new.
// A home folder on the school's server is the same on every machine, and what is
// handed over between two programs stays with the machine they run on.
QString cacheFolder() {
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.isEmpty()) {
        cache = QDir::homePath() + QStringLiteral("/.cache");
    }
    QDir().mkpath(cache);
    const QString suite = cache + QStringLiteral("/readingsuite");
    ::mkdir(QFile::encodeName(suite).constData(), 0700);
    if (!isOwnFolder(suite)) {
        return suite;
    }
    const QString folder = suite + u'/' + machineFolderName();
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return folder;
}

} // namespace

bool isOwnFolder(const QString &path) {
    struct stat info {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 022) == 0;
}

QString DossierTemp() {
    for (const char *variable : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
        const QString candidate = qEnvironmentVariable(variable);
        if (isOwnFolder(candidate)) {
            return withTrailingSlash(candidate);
        }
    }
    const QString cache = cacheFolder();
    if (isOwnFolder(cache)) {
        return withTrailingSlash(cache);
    }
    static bool told = false;
    if (!told) {
        told = true;
        Services::dialogs().warning(
            QStringLiteral("Problème"),
            QStringLiteral("Aucun dossier temporaire sûr n'a été trouvé (ni $TMPDIR, ni "
                           "$XDG_RUNTIME_DIR, ni %1). Les fichiers d'échange sont rangés dans "
                           "le dossier personnel.")
                .arg(cache));
    }
    return withTrailingSlash(QDir::homePath());
}
