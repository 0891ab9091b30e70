/*
 * Ties a LessonDocument to the guarded file it is read from and saved to.
 */
#include "lessonfile.h"

bool LessonFile::open(const QString &path) {
    QByteArray bytes;
    if (!file_.open(path, &bytes)) {
        return false;
    }
    // Reached after a successful read, so a failed open keeps the former document.
    document_ = LessonDocument(bytes);
    return true;
}

void LessonFile::create(const QString &path, const QString &title) {
    file_.create(path);
    document_ = LessonDocument();
    document_.insertLine(0, QStringLiteral("ti   ") + title);
}

LessonFile::Saved LessonFile::save(bool replaceChanges) {
    const QByteArray bytes = document_.bytes();
    const Saved saved = file_.save(bytes, replaceChanges);
    if (saved == Saved::Done) {
        // Reading the saved bytes back makes them the new raw lines: isChanged() and becameUtf8()
        // start afresh.
        document_ = LessonDocument(bytes);
    }
    return saved;
}
