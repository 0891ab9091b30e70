#include "learnerlist.h"

#include "textfile.h"

namespace LearnerList {

QStringList merge(const QStringList &opened, const QStringList &edited, const QStringList &onDisk) {
    // A list found empty while this window opened names is taken for one that could
    // not be read: every name of the class is not taken away at once elsewhere.
    const bool readEmpty = onDisk.isEmpty() && !opened.isEmpty();
    QStringList merged;
    for (const QString &name : edited) {
        const bool removedElsewhere = !readEmpty && opened.contains(name) && !onDisk.contains(name);
        if (!removedElsewhere && !merged.contains(name)) {
            merged.append(name);
        }
    }
    for (const QString &name : onDisk) {
        const bool addedElsewhere = !opened.contains(name);
        if (addedElsewhere && !merged.contains(name)) {
            merged.append(name);
        }
    }
    return merged;
}

namespace {

QStringList names(const QStringList &lines) {
    QStringList names;
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty()) {
            names.append(line);
        }
    }
    return names;
}

} // namespace

QStringList read(const QString &path) {
    return names(TextFile::readLines(path));
}

Saved save(const QString &path, const QStringList &opened, const QStringList &edited) {
    QString written;
    const bool saved = TextFile::update(path, [&](const QString &onDisk) {
        written = TextFile::joinLines(merge(opened, edited, names(TextFile::splitLines(onDisk))));
        return written;
    });
    if (!saved) {
        return Saved::Failed;
    }
    return TextFile::fitsWindows1252(written) ? Saved::Windows1252 : Saved::Utf8;
}

} // namespace LearnerList
