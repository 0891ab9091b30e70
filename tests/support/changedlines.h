#pragma once

#include <QByteArray>
#include <QStringList>

// The lines (parted at LF) that differ between two versions of a file, as their
// text in the second, trimmed: what a change wrote.
inline QStringList changedLines(const QByteArray &before, const QByteArray &after) {
    const QList<QByteArray> old = before.split('\n');
    const QList<QByteArray> now = after.split('\n');
    QStringList changed;
    for (qsizetype at = 0; at < std::max(old.size(), now.size()); ++at) {
        if (old.value(at) != now.value(at)) {
            changed.append(QString::fromLatin1(now.value(at)).trimmed());
        }
    }
    return changed;
}
