/*
 * Fixes the spelling of the folders once, in the constructor, then resolves a file name inside one
 * of them afresh at each lookup, the sound and picture lookups adding their extension first.
 */
#include "tilvanofolders.h"

#include "fileservices.h"
#include "windowsname.h"

namespace {

QString subfolder(const QString &appli, const QString &name) {
    return withTrailingSlash(resolveWindowsName(appli, name));
}

} // namespace

// Chemin_Appli must stay declared first in the class: members are initialised in declaration
// order, and the other four paths are built from it.
TilvanoFolders::TilvanoFolders(const QString &programFolder)
    : Chemin_Appli(withTrailingSlash(programFolder)),
      Chemin_Bases(subfolder(Chemin_Appli, QStringLiteral("bases"))),
      Chemin_Bilans(subfolder(Chemin_Appli, QStringLiteral("Bilans"))),
      Chemin_Ressources(subfolder(Chemin_Appli, QStringLiteral("Ressources"))),
      Chemin_Progressions(subfolder(Chemin_Appli, QStringLiteral("Progressions"))) {}

bool TilvanoFolders::ensureResultsFolder() const {
    // An existing folder ends the test at once, so creation is tried only when it is absent.
    return DossierExiste(Chemin_Bilans) || CreeDossier(Chemin_Bilans);
}

QString TilvanoFolders::ressource(const QString &name) const {
    return resolveWindowsName(Chemin_Ressources, name);
}

QString TilvanoFolders::base(const QString &name) const {
    return resolveWindowsName(Chemin_Bases, name);
}

QString TilvanoFolders::ressourceSound(const QString &name) const {
    return ressource(name + QStringLiteral(".mp3"));
}

QString TilvanoFolders::wordPicture(const QString &stem) const {
    return base(stem + QStringLiteral(".jpg"));
}

QString TilvanoFolders::wordSound(const QString &stem) const {
    return base(stem + QStringLiteral(".mp3"));
}
