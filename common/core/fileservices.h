#pragma once

#include <QString>

// True when the file can be opened for reading; any failure reads as false.
bool FichierExiste(const QString &path);

// The largest files the programs read, by kind: a larger file is not read.
namespace FileLimits {
constexpr qint64 kText = 4 * 1024 * 1024;     // a lesson, an exercise, a results file
constexpr qint64 kPicture = 64 * 1024 * 1024; // a picture
constexpr qint64 kSound = 64 * 1024 * 1024;   // a sound
} // namespace FileLimits

// Why the file at the path is not read, in French; empty when it may be. Only a
// regular file (or a link to one) of at most `limit` bytes is read: a folder, a
// pipe or a device could block a program or never end.
QString refusedFile(const QString &path, qint64 limit);

// Why a file could not be written in the folder (or in the nearest folder above it
// that exists), in French: "le disque est plein" when under a megabyte is left,
// else "le dossier ne peut pas être écrit".
QString unwritableReason(const QString &folder);

// True when the path names an existing folder.
bool DossierExiste(const QString &path);

// Creates every missing folder along the path, from the root down. A failure is
// shown in a message box titled "Problème !" with the system's description.
// Returns true when the whole path exists afterwards.
bool CreeDossier(const QString &path);
