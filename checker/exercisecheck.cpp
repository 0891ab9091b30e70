/*
 * Goes through the .dat files of a program folder's exercises folder and gathers what is wrong
 * with them in one list of findings. Each file meets the coarse tests first: whether it may be
 * read, whether it opens, whether its bytes are text in a known encoding, whether it names a
 * player. The first of these that fails ends the check of that file. A file that passes them goes
 * to the check of the player it names, and then its teaching sheet is looked at.
 */
#include "exercisecheck.h"

#include "documents.h"
#include "exercisefile.h"
#include "exercisereport.h"
#include "fileservices.h"
#include "foldercheck.h"
#include "playerchecks.h"
#include "playerstate.h"
#include "teachingsheet.h"
#include "textfile.h"
#include "windowsname.h"

#include <QDir>
#include <QFile>

namespace {

const QString kExecutable = QStringLiteral("[EXECUTABLE_ASSOCIE]");
const QString kSheet = QStringLiteral("[FICHE_PEDAGOGIQUE]");

QString partiesFolder(const QString &programFolder) {
    return withTrailingSlash(
        resolveWindowsName(withTrailingSlash(programFolder), QStringLiteral("parties")));
}

// Reports one fault at most, since each test makes sense only once the one before it has passed.
// An exercise that names no sheet has nothing to report.
void checkSheet(ExerciseReport &report, const QString &parties) {
    const QString sheet = report.file().value(kSheet);
    if (sheet.isEmpty()) {
        return;
    }
    // Comes first so that a name leading out of the folder is reported as such, before its path is
    // built and looked up.
    if (!TeachingSheet::staysInFolder(parties, sheet)) {
        report.fault(kSheet, QStringLiteral("la fiche pédagogique « %1 » n'est pas un fichier du "
                                            "dossier des exercices : elle ne sera pas ouverte.")
                                 .arg(sheet));
    } else if (!FichierExiste(TeachingSheet::path(parties, sheet))) {
        report.fault(
            kSheet, QStringLiteral("la fiche pédagogique est introuvable : parties/%1").arg(sheet));
    } else if (!DocumentOpener::isDocument(TeachingSheet::path(parties, sheet))) {
        report.fault(kSheet, QStringLiteral("la fiche pédagogique « %1 » n'est pas un document "
                                            "(un texte, un PDF, une image, un son) : elle ne "
                                            "sera pas ouverte.")
                                 .arg(sheet));
    }
}

// The report keeps references to `file` and `findings`, so what the player's check reports lands
// directly in the caller's list.
void checkFile(const QString &programFolder, const QString &path, QList<Finding> &findings) {
    const ExerciseFile file = ExerciseFile::read(path);
    ExerciseReport report(programFolder, path, file, findings);
    const QString notRead = FolderCheck::whyNotRead(programFolder, path);
    if (!notRead.isEmpty()) {
        report.fileFault(notRead, ExerciseReport::Weight::Refuses);
        return;
    }
    QFile bytes(path);
    if (!bytes.open(QIODevice::ReadOnly)) {
        report.fileFault(QStringLiteral("le fichier ne peut pas être lu."));
        return;
    }
    // The encoding is judged on the raw bytes, read here for that purpose: decoded text would no
    // longer show it.
    if (!TextFile::isWindows1252OrUtf8(bytes.readAll())) {
        report.fileFault(QStringLiteral("le fichier n'est écrit ni en Windows-1252 ni en UTF-8 : "
                                        "les lecteurs en liraient mal les lettres."));
        return;
    }
    const QString executable = file.value(kExecutable);
    // The name must match exactly, letter case included. The first player that matches ends the
    // search, so a single player's check runs on the file.
    for (const PlayerChecks::Player &player : PlayerChecks::players()) {
        if (executable == PlayerState::executableOf(player.name)) {
            player.check(report);
            checkSheet(report, partiesFolder(programFolder));
            return;
        }
    }
    report.fault(kExecutable,
                 QStringLiteral("« %1 » n'est le nom d'aucun lecteur d'exercices : aucun ne "
                                "proposera ce fichier.")
                     .arg(executable));
}

} // namespace

namespace ExerciseCheck {

bool isPlayerFolder(const QString &programFolder) {
    return DossierExiste(partiesFolder(programFolder));
}

// A missing exercises folder lists no files and so gives an empty list. The "*.dat" filter ignores
// letter case, as QDir does by default: "EX1.DAT" is checked too.
QList<Finding> check(const QString &programFolder) {
    QList<Finding> findings;
    const QDir folder(partiesFolder(programFolder));
    for (const QString &name : folder.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        checkFile(programFolder, folder.filePath(name), findings);
    }
    return findings;
}

} // namespace ExerciseCheck
