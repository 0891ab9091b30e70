/*
 * Checks the lessons of a program folder line by line against the screens and the files on disk.
 * `check` lists the lessons, and `checkLesson` tests each file as a whole before it hands its
 * lines to `lineProblems`. That function judges one line by itself, without knowing its file or
 * number, so it can also serve for a line that stands alone. `checkLesson` then turns each problem
 * into a finding at its line.
 */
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

// A file that is there but does not decode as a picture counts as missing.
bool isPicture(const QString &path) {
    return FichierExiste(path) && !PictureFile::read(path).isNull();
}

QString shown(const TilvanoFolders &folders, const QString &file) {
    return QDir(folders.Chemin_Appli).relativeFilePath(file);
}

// The message names the file from the program folder, while the problem keeps the path as it was
// built, for a caller that needs the file itself.
LessonCheck::LineProblem missing(LessonCheck::LineProblem::Kind kind, const TilvanoFolders &folders,
                                 const QString &file, const QString &what, const QString &stem) {
    return {kind, QStringLiteral("%1 est introuvable : %2").arg(what, shown(folders, file)), file,
            stem};
}

void checkLesson(const TilvanoFolders &folders, const ScreenTable &screens, const QString &path,
                 QList<Finding> &findings) {
    const auto fault = [&](int line, const QString &message) {
        findings.append({path, shown(folders, path), line, message, {}, false});
    };
    const QString notRead = FolderCheck::whyNotRead(folders.Chemin_Appli, path);
    if (!notRead.isEmpty()) {
        fault(0, notRead);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fault(0, QStringLiteral("le fichier ne peut pas être lu."));
        return;
    }
    if (!TextFile::isWindows1252OrUtf8(file.readAll())) {
        fault(0, QStringLiteral("le fichier n'est écrit ni en Windows-1252 ni en UTF-8 : "
                                "Tilvano en lirait mal les lettres. Enregistrez-le en "
                                "texte Windows-1252 ou UTF-8."));
        return;
    }
    const QStringList lines = ChargeLignes(path);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (LessonLine(line).code == QLatin1String("vv")) {
            i = endOfSkippedBlock(lines, i);
            continue;
        }
        for (const LessonCheck::LineProblem &problem :
             LessonCheck::lineProblems(folders, screens, line)) {
            // Findings count lines from 1, which leaves 0 for the whole file.
            fault(static_cast<int>(i) + 1, problem.message);
        }
    }
}

} // namespace

namespace LessonCheck {

// An instruction line is judged on its sound alone. For an exercise line, the screen's refusal
// comes first and hides the rest: the pictures and sounds of a refused line are not looked up.
QList<LineProblem> lineProblems(const TilvanoFolders &folders, const ScreenTable &screens,
                                const QString &line) {
    QList<LineProblem> problems;
    const QString code = LessonLine(line).code;
    if (code == QLatin1String("mi")) {
        const InstructionLine instruction(line);
        const QString sound = folders.ressourceSound(instruction.soundCode);
        // An instruction without a sound code is not at fault; the path built above is then left
        // unused.
        if (!instruction.soundCode.isEmpty() && !FichierExiste(sound)) {
            problems.append(missing(LineProblem::Kind::InstructionSound, folders, sound,
                                    QStringLiteral("le son de la consigne"), {}));
        }
        return problems;
    }
    // A code that no screen knows is passed over in silence: the empty list means nothing to
    // report, not that the line can be played.
    if (!screens.knows(code)) {
        return problems;
    }
    const QString refusal = screens.refusal(line);
    if (!refusal.isEmpty()) {
        problems.append(
            {LineProblem::Kind::Refused,
             QStringLiteral("l'exercice %1 ne peut pas être joué : %2").arg(code, refusal),
             {},
             {}});
        return problems;
    }
    // The picture and the sound are tested separately, so one word can give two problems: three
    // words with neither file give six.
    for (const QString &stem : screens.pictureStems(line)) {
        const QString picture = folders.wordPicture(stem);
        if (!isPicture(picture)) {
            problems.append(missing(LineProblem::Kind::Picture, folders, picture,
                                    QStringLiteral("l'image du mot « %1 »").arg(stem), stem));
        }
        const QString sound = folders.wordSound(stem);
        if (!FichierExiste(sound)) {
            problems.append(missing(LineProblem::Kind::Sound, folders, sound,
                                    QStringLiteral("le son du mot « %1 »").arg(stem), stem));
        }
    }
    return problems;
}

// The lessons folder alone decides, even when it holds no lesson.
bool isTilvanoFolder(const QString &programFolder) {
    return DossierExiste(TilvanoFolders(programFolder).Chemin_Progressions);
}

QList<Finding> check(const QString &programFolder, const ScreenTable &screens) {
    const TilvanoFolders folders(programFolder);
    QList<Finding> findings;
    for (const QString &name : LessonList::lessonFiles(folders.Chemin_Progressions)) {
        // The name is joined without a separator, so Chemin_Progressions has to end with a slash.
        checkLesson(folders, screens, folders.Chemin_Progressions + name, findings);
    }
    return findings;
}

} // namespace LessonCheck
