/*
 * Checks each folder in turn and writes its findings to the stream, keeping a running count and
 * noting whether some folder held no programs. The two together decide the closing line and the
 * exit code.
 */
#include "textreport.h"

#include "foldercheck.h"

#include <QDir>
#include <QTextStream>

namespace TextReport {

int run(const QStringList &folders, const ScreenTable &screens, QTextStream &out) {
    if (folders.isEmpty()) {
        out << QStringLiteral("Aucun dossier à vérifier : donnez le dossier de Tilvano ou celui "
                              "d'un lecteur d'exercices.\n");
        out.flush();
        return 2;
    }
    int found = 0;
    bool missing = false;
    for (const QString &folder : folders) {
        const FolderCheck::Result result = FolderCheck::check(folder, screens);
        const QString name = QDir::toNativeSeparators(folder);
        if (result.programs == 0) {
            out << name
                << QStringLiteral(" : ce dossier ne contient ni les leçons de Tilvano ni "
                                  "les exercices d'un lecteur.\n");
            missing = true;
            continue;
        }
        // Taken by copy, as the result is const and the shown path is rewritten for printing.
        for (Finding finding : result.findings) {
            // Named from where the checker was started, as given.
            finding.shown = QDir::toNativeSeparators(QDir(folder).filePath(finding.shown));
            out << finding.text() << u'\n';
        }
        found += static_cast<int>(result.findings.size());
    }
    if (found > 0) {
        out << (found == 1 ? QStringLiteral("1 problème à corriger.\n")
                           : QStringLiteral("%1 problèmes à corriger.\n").arg(found));
    } else if (!missing) {
        out << QStringLiteral("Aucun problème.\n");
    }
    out.flush();
    // A folder without programs outweighs findings: with one such folder and three findings
    // elsewhere, "3 problèmes à corriger." is printed and 2 is returned.
    return missing ? 2 : (found > 0 ? 1 : 0);
}

} // namespace TextReport
