#pragma once

#include <QString>

// Tilvano's five folders, derived from its program folder at start-up; each ends
// with "/". An installation copied from Windows may spell them in any case.
class TilvanoFolders {
public:
    explicit TilvanoFolders(const QString &programFolder);

    // Creates the results folder when it is missing; a failure has been shown to
    // the user when this returns false.
    bool ensureResultsFolder() const;
    // A file of the resources or the word base, found whatever its case.
    QString ressource(const QString &name) const;
    QString base(const QString &name) const;
    // A sound of the resources by its name without ".mp3" (an instruction's code).
    QString ressourceSound(const QString &name) const;
    // A word's picture and sound in the word base, by the word's file stem.
    QString wordPicture(const QString &stem) const;
    QString wordSound(const QString &stem) const;

    QString Chemin_Appli;
    QString Chemin_Bases;
    QString Chemin_Bilans;
    QString Chemin_Ressources;
    QString Chemin_Progressions;
};
