#include "playerprogram.h"

#include "windowsname.h"

#include <QFileInfo>
#include <QStandardPaths>

QString findPlayerProgram(const QString &program, const QString &besideFolder) {
    const QFileInfo beside(withTrailingSlash(besideFolder) + program);
    if (beside.isFile() && beside.isExecutable()) {
        return beside.filePath();
    }
    return QStandardPaths::findExecutable(program);
}
