/*
 * Walks a name one component at a time, growing a path that is also the folder searched for the
 * next component. A component found on the disk takes the spelling it has there. Nothing is opened
 * or created, so a caller must still check that the result exists.
 */
#include "windowsname.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString findEntry(const QString &folder, const QString &component) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(component))) {
        return component;
    }
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        // Reached only when no entry has the exact spelling; if several differ only by case, the
        // first one listed wins.
        if (entry.compare(component, Qt::CaseInsensitive) == 0) {
            return entry;
        }
    }
    return {};
}

} // namespace

QString withTrailingSlash(const QString &folder) {
    if (folder.endsWith(u'/')) {
        return folder;
    }
    return folder + u'/';
}

QString resolveWindowsName(const QString &folder, const QString &name) {
    QString normalised = name;
    normalised.replace(u'\\', u'/');
    const bool absolute = normalised.startsWith(u'/');
    QString path;
    if (absolute) {
        path = QStringLiteral("/");
    } else if (!folder.isEmpty()) {
        path = withTrailingSlash(folder);
    }
    const QStringList components = normalised.split(u'/', Qt::SkipEmptyParts);
    bool matching = true;
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString &component = components.at(i);
        QString entry;
        if (matching && component != QLatin1String(".") && component != QLatin1String("..")) {
            entry = findEntry(path, component);
        }
        if (entry.isEmpty()) {
            // With only /srv/docs on the disk, "/srv" and "Docs\New\a.txt" give
            // "/srv/docs/New/a.txt": "New" is missing, so "a.txt" is appended without a lookup.
            matching = component == QLatin1String(".") || component == QLatin1String("..");
            entry = component;
        }
        path += entry;
        if (i + 1 < components.size()) {
            path += u'/';
        }
    }
    if (normalised.endsWith(u'/') && !components.isEmpty()) {
        path += u'/';
    }
    return path;
}
