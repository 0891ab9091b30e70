#pragma once

#include <QString>

// An exercise's teaching sheet ("[FICHE_PEDAGOGIQUE]"): exercise files travel
// between schools, so their sheet is one of their own files, below the exercises
// folder, never a path that leads out of it.
namespace TeachingSheet {

// The sheet's file, found whatever its case.
QString path(const QString &partiesFolder, const QString &name);
// True when the name stays within the exercises folder (an absolute name, a "..",
// or a link that leads out of the folder does not).
bool staysInFolder(const QString &partiesFolder, const QString &name);

} // namespace TeachingSheet
