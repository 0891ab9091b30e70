#pragma once

#include <QHash>
#include <QString>

// The names that a teacher gives the children's codes, kept in a file of the
// workshop's own beside the results folder, one code, a tab and a name on each
// line: Tilvano and the results files never hold them.
namespace ClassNames {

// The file of names of a Tilvano program folder.
QString pathFor(const QString &programFolder);
QHash<QString, QString> read(const QString &path);
// Gives the code that name (takes its name away when empty), under the file's
// lock, the other codes' names as the file holds them then; false when it cannot
// be written (TextFile::lastError says why).
[[nodiscard]] bool save(const QString &path, const QString &code, const QString &name);

} // namespace ClassNames
