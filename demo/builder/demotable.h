#pragma once

#include "textfile.h"

#include <QList>
#include <QStringList>

// The demo's tables: one row a line, fields separated by TAB, "#" for comments.
inline QList<QStringList> readDemoTable(const QString &path) {
    QList<QStringList> rows;
    for (const QString &line : TextFile::readLines(path)) {
        if (!line.startsWith(u'#') && !line.trimmed().isEmpty()) {
            rows.append(line.split(u'\t'));
        }
    }
    return rows;
}
