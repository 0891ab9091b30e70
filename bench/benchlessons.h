#pragma once

#include "textfile.h"

#include <QDir>
#include <QString>
#include <QStringList>

// 999 lessons of fourteen lines in the folder's "Progressions", as a school's
// many years of lessons: the content of the lesson list's benchmarks.
namespace BenchLessons {

inline bool make(const QString &folder) {
    QDir(folder).mkpath(QStringLiteral("Progressions"));
    for (int i = 1; i <= 999; ++i) {
        QStringList lines{QStringLiteral("ti   Leçon numéro %1").arg(i),
                          QStringLiteral("mi   Compte les syllabes.")};
        for (int line = 0; line < 12; ++line) {
            lines.append(QStringLiteral("e1   cha peau"));
        }
        if (!TextFile::write(
                folder + QStringLiteral("/Progressions/LEC_%1.TXT").arg(i, 3, 10, QLatin1Char('0')),
                TextFile::joinLines(lines))) {
            return false;
        }
    }
    return true;
}

} // namespace BenchLessons
