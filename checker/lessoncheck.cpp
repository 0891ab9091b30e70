#include "lessoncheck.h"

#include "fileservices.h"
#include "foldercheck.h"
#include "lessonline.h"
#include "lessonlist.h"
#include "picturefile.h"
#include "screentable.h"
#include "textfile.h"
#include "tilvanofolders.h"
#include "wordhelpers.h"

#include <QDir>
#include <QFile>

namespace {

bool isPicture(const QString &path) {
    return FichierExiste(path) && !PictureFile::read(path).isNull();
}

// The findings of one lesson file.
class LessonReport {
public:
    LessonReport(const TilvanoFolders &folders, const QString &path, QList<Finding> &findings)
        : folders_(folders), path_(path), findings_(findings) {}

    void fault(int line, const QString &message) {
        findings_.append({path_, shown(path_), line, message, {}, false});
    }
    void needs(int line, const QString &file, const QString &what) {
        fault(line, QStringLiteral("%1 est introuvable : %2").arg(what, shown(file)));
    }
    QString shown(const QString &file) const {
        return QDir(folders_.Chemin_Appli).relativeFilePath(file);
    }

private:
    const TilvanoFolders &folders_;
    QString path_;
    QList<Finding> &findings_;
};

void checkExercise(const TilvanoFolders &folders, const ScreenTable &screens, LessonReport &report,
                   int number, const QString &line) {
    const QString code = LessonLine(line).code;
    const QString refusal = screens.refusal(line);
    if (!refusal.isEmpty()) {
        report.fault(number,
                     QStringLiteral("l'exercice %1 ne peut pas être joué : %2").arg(code, refusal));
        return;
    }
    for (const QString &stem : screens.pictureStems(line)) {
        const QString picture = folders.wordPicture(stem);
        if (!isPicture(picture)) {
            report.needs(number, picture, QStringLiteral("l'image du mot « %1 »").arg(stem));
        }
        const QString sound = folders.wordSound(stem);
        if (!FichierExiste(sound)) {
            report.needs(number, sound, QStringLiteral("le son du mot « %1 »").arg(stem));
        }
    }
}

void checkLesson(const TilvanoFolders &folders, const ScreenTable &screens, const QString &path,
                 QList<Finding> &findings) {
    LessonReport report(folders, path, findings);
    const QString notRead = FolderCheck::whyNotRead(folders.Chemin_Appli, path);
    if (!notRead.isEmpty()) {
        report.fault(0, notRead);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report.fault(0, QStringLiteral("le fichier ne peut pas être lu."));
        return;
    }
    if (!TextFile::isWindows1252OrUtf8(file.readAll())) {
        report.fault(0, QStringLiteral("le fichier n'est écrit ni en Windows-1252 ni en UTF-8 : "
                                       "Tilvano en lirait mal les lettres. Enregistrez-le en "
                                       "texte Windows-1252 ou UTF-8."));
        return;
    }
    const QStringList lines = ChargeLignes(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const QString code = LessonLine(line).code;
        const int number = static_cast<int>(i) + 1;
        if (code == QLatin1String("vv")) {
            i = endOfSkippedBlock(lines, i);
        } else if (code == QLatin1String("mi")) {
            const InstructionLine instruction(line);
            const QString sound = folders.ressourceSound(instruction.soundCode);
            if (!instruction.soundCode.isEmpty() && !FichierExiste(sound)) {
                report.needs(number, sound, QStringLiteral("le son de la consigne"));
            }
        } else if (screens.knows(code)) {
            checkExercise(folders, screens, report, number, line);
        }
    }
}

} // namespace

namespace LessonCheck {

bool isTilvanoFolder(const QString &programFolder) {
    return DossierExiste(TilvanoFolders(programFolder).Chemin_Progressions);
}

QList<Finding> check(const QString &programFolder, const ScreenTable &screens) {
    const TilvanoFolders folders(programFolder);
    QList<Finding> findings;
    for (const QString &name : LessonList::lessonFiles(folders.Chemin_Progressions)) {
        checkLesson(folders, screens, folders.Chemin_Progressions + name, findings);
    }
    return findings;
}

} // namespace LessonCheck
