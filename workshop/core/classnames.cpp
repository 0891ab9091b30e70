/*
 * Reads and rewrites the file that ties children's codes to names. read() and save() share one
 * parser, and save() parses the text that TextFile::update() hands it rather than an earlier read,
 * so it changes one code among the names then on disk.
 */
#include "classnames.h"

#include "textfile.h"

#include <QDir>

namespace {

QHash<QString, QString> namesOf(const QStringList &lines) {
    QHash<QString, QString> names;
    for (const QString &line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        // Needs a code before the first tab and a name after it; a line without a tab gives -1 and
        // is skipped. For a code on two lines, the later name wins.
        if (tab > 0 && !line.mid(tab + 1).trimmed().isEmpty()) {
            names.insert(line.left(tab), line.mid(tab + 1).trimmed());
        }
    }
    return names;
}

} // namespace

namespace ClassNames {

QString pathFor(const QString &programFolder) {
    return QDir(programFolder).filePath(QStringLiteral("NOMS_ENFANTS.TXT"));
}

QHash<QString, QString> read(const QString &path) {
    return namesOf(TextFile::readLines(path));
}

bool save(const QString &path, const QString &code, const QString &name) {
    return TextFile::update(path, [&](const QString &onDisk) {
        QHash<QString, QString> names = namesOf(TextFile::splitLines(onDisk));
        // A tab or a line end in a name would cut its line.
        const QString written = name.simplified();
        if (written.isEmpty()) {
            names.remove(code);
        } else {
            names.insert(code, written);
        }
        // A QHash has no fixed order; sorting the codes makes the same names always give the same
        // file.
        QStringList codes = names.keys();
        codes.sort();
        QStringList lines;
        for (const QString &each : std::as_const(codes)) {
            lines.append(each + u'\t' + names.value(each));
        }
        return TextFile::joinLines(lines);
    });
}

} // namespace ClassNames
