#include "programfolder.h"

#include "windowsname.h"

#include <QCoreApplication>
#include <QDir>

QString programFolder(const char *environmentVariable) {
    const QString chosen = qEnvironmentVariable(environmentVariable);
    if (!chosen.isEmpty()) {
        return withTrailingSlash(QDir(chosen).absolutePath());
    }
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}
