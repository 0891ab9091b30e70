/*
 * Lists the exercises by reading each ".dat" file's text once and taking its title and player from
 * it.
 */
#include "exerciseshelf.h"

#include "keyfile.h"
#include "playerprogram.h"

#include <QDir>

namespace ExerciseShelf {

QList<Exercise> list(const QString &programFolder) {
    const QDir parties(exercisesFolder(programFolder));
    QList<Exercise> exercises;
    for (const QString &name : parties.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        // The ending is matched in either case, so "A.DAT" counts too.
        if (!name.endsWith(QLatin1String(".dat"), Qt::CaseInsensitive)) {
            continue;
        }
        const QString text = KeyFile::LitFichier(parties.filePath(name));
        exercises.append({parties.filePath(name), name,
                          KeyFile::LitCle(QStringLiteral("[TITRE]"), text),
                          KeyFile::LitCle(QStringLiteral("[EXECUTABLE_ASSOCIE]"), text)});
    }
    return exercises;
}

} // namespace ExerciseShelf
