/*
 * Finds out which kinds of program a folder holds and gathers the findings of their checks in one
 * list. The folder given is tried first; its direct subfolders are tried only when it is no
 * program folder itself, and the search goes no deeper. The names shown are then rewritten from
 * the folder given, before the list is sorted. The lesson and exercise checks call `whyNotRead` in
 * their turn, to learn whether a file may be read.
 */
#include "foldercheck.h"

#include "exercisecheck.h"
#include "fileservices.h"
#include "lessoncheck.h"
#include "tobrincheck.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The findings of one program folder, or none when it is not one.
bool checkProgram(const QString &folder, const ScreenTable &screens, QList<Finding> &findings) {
    // The three tests are independent: one folder can be of several kinds, and then gets each
    // check but counts as one program.
    const bool tilvano = LessonCheck::isTilvanoFolder(folder);
    const bool player = ExerciseCheck::isPlayerFolder(folder);
    const bool tobrin = TobrinCheck::isTobrinFolder(folder);
    if (tilvano) {
        findings += LessonCheck::check(folder, screens);
    }
    if (player) {
        findings += ExerciseCheck::check(folder);
    }
    if (tobrin) {
        findings += TobrinCheck::check(folder);
    }
    return tilvano || player || tobrin;
}

} // namespace

namespace FolderCheck {

Result check(const QString &given, const ScreenTable &screens) {
    Result result;
    const QString folder = QFileInfo(given).absoluteFilePath();
    const QDir root(folder);
    if (checkProgram(folder, screens, result.findings)) {
        result.programs = 1;
    } else {
        for (const QString &name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            if (checkProgram(root.filePath(name), screens, result.findings)) {
                ++result.programs;
            }
        }
    }
    for (Finding &finding : result.findings) {
        // With "demo" given, a lesson shown as "Progressions/LEC_001.TXT" by the check of "demo/A"
        // becomes "A/Progressions/LEC_001.TXT".
        finding.shown = root.relativeFilePath(finding.path);
    }
    sortFindings(result.findings);
    return result;
}

QString whyNotRead(const QString &folder, const QString &path) {
    const QString refused = refusedFile(path, FileLimits::kText);
    if (!refused.isEmpty()) {
        return refused + QStringLiteral(" : il n'est pas lu.");
    }
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString real = QFileInfo(path).canonicalFilePath();
    // Both paths have their links resolved, and are empty when nothing is there. The slash keeps a
    // neighbour out: "/ecole2/a.dat" starts with "/ecole" but not with "/ecole/".
    if (root.isEmpty() || (real != root && !real.startsWith(root + u'/'))) {
        return QStringLiteral("le fichier est un lien vers un fichier hors du dossier vérifié : "
                              "il n'est pas lu.");
    }
    return {};
}

} // namespace FolderCheck
