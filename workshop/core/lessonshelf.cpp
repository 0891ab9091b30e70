/*
 * Reads each lesson file that LessonList names and makes one entry of it, in the order of that
 * list.
 */
#include "lessonshelf.h"

#include "lessonlist.h"
#include "textfile.h"
#include "tilvanofolders.h"

#include <QFileInfo>

namespace LessonShelf {

QList<Lesson> list(const QString &programFolder) {
    const QString folder = TilvanoFolders(programFolder).Chemin_Progressions;
    QList<Lesson> lessons;
    for (const QString &name : LessonList::lessonFiles(folder)) {
        // Folder and name are joined without a separator, so the folder has to end with one.
        const QString path = folder + name;
        const QByteArray bytes = TextFile::readBytes(path);
        const QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
        // An empty list has no first(): such a file gets its title from an empty line.
        const QString firstLine = lines.isEmpty() ? QString() : lines.first();
        lessons.append({path, name, name.mid(4, 3), LessonList::titleOf(firstLine),
                        static_cast<int>(lines.size()), QFileInfo(path).lastModified()});
    }
    return lessons;
}

} // namespace LessonShelf
