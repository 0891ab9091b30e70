/*
 * Locates an exercise's teaching sheet and judges whether it stays below the exercises folder, by
 * the name as written and by the file it really leads to.
 */
#include "teachingsheet.h"

#include "windowsname.h"

#include <QFileInfo>
#include <QStringList>

namespace TeachingSheet {

QString path(const QString &partiesFolder, const QString &name) {
    return resolveWindowsName(partiesFolder, name);
}

bool staysInFolder(const QString &partiesFolder, const QString &name) {
    const QStringList parts = QString(name).replace(u'\\', u'/').split(u'/');
    const bool climbs = parts.contains(QStringLiteral(".."));
    const bool absolute =
        name.startsWith(u'/') || name.startsWith(u'\\') || (name.size() > 1 && name.at(1) == u':');
    const QString real = QFileInfo(path(partiesFolder, name)).canonicalFilePath();
    // The final "/" keeps a neighbouring folder such as "parties2" from matching "parties".
    const QString folder = QFileInfo(partiesFolder).canonicalFilePath() + u'/';
    return !climbs && !absolute && (real.isEmpty() || real.startsWith(folder));
}

} // namespace TeachingSheet
