#include "exerciseshelf.h"

#include "keyfile.h"

#include <QDir>

namespace ExerciseShelf {

QString partiesFolder(const QString &programFolder) {
    const QDir folder(programFolder);
    for (const QString &name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (name.compare(QLatin1String("parties"), Qt::CaseInsensitive) == 0) {
            return folder.filePath(name);
        }
    }
    return folder.filePath(QStringLiteral("parties"));
}

QList<Exercise> list(const QString &programFolder) {
    const QDir parties(partiesFolder(programFolder));
    QList<Exercise> exercises;
    for (const QString &name : parties.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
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
