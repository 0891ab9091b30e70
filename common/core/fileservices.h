#pragma once

#include <QString>

// True when the file can be opened for reading; any failure reads as false.
bool FichierExiste(const QString &path);

// True when the path names an existing folder.
bool DossierExiste(const QString &path);

// Creates every missing folder along the path, from the root down. A failure is
// shown in a message box titled "Problème !" with the system's description.
// Returns true when the whole path exists afterwards.
bool CreeDossier(const QString &path);
