#pragma once

#include <QString>
#include <QStringList>

// The learners' names of a player's list, which several name windows (on several
// machines of a class) may change at once.
namespace LearnerList {

// The list to write when a window that opened on `opened` closes on `edited`, the
// file now holding `onDisk`: this window's names, but those that another window
// removed meanwhile, then the names that others added meanwhile; none twice. A file
// found empty removes nothing: the list on a school's server may have been read
// as nothing.
QStringList merge(const QStringList &opened, const QStringList &edited, const QStringList &onDisk);

// The names of the list file: its lines that are not blank.
QStringList read(const QString &path);
// How a save of the list went.
enum class Saved { Failed, Windows1252, Utf8 };
// Writes the list as a window that opened on `opened` leaves it, merged under the
// file's lock with what the file holds then: in Windows-1252, or in UTF-8 when a
// name needs more; Failed when it cannot be written (TextFile::lastError says why).
[[nodiscard]] Saved save(const QString &path, const QStringList &opened, const QStringList &edited);

} // namespace LearnerList
