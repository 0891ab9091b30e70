#include "tempfolder.h"

#include "windowsname.h"

#include <cstdlib>
#include <QDir>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isPrivateFolder(const QByteArray &path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        return false;
    }
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString privateTempFolder(const QString &base) {
    const QString folder = base + QStringLiteral("/readingsuite-%1").arg(::getuid());
    const QByteArray native = QFile::encodeName(folder);
    ::mkdir(native.constData(), 0700);
    if (isPrivateFolder(native)) {
        return withTrailingSlash(folder);
    }
    QByteArray pattern = QFile::encodeName(base + QStringLiteral("/readingsuite-XXXXXX"));
    if (::mkdtemp(pattern.data()) == nullptr) {
        return withTrailingSlash(QDir::homePath());
    }
    return withTrailingSlash(QFile::decodeName(pattern));
}

QString DossierTemp() {
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    if (!tmpdir.isEmpty() && QDir(tmpdir).exists()) {
        return withTrailingSlash(tmpdir);
    }
    static const QString folder = privateTempFolder(QStringLiteral("/tmp"));
    return folder;
}
