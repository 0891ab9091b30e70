#include "lessonfile.h"

#include "filelock.h"
#include "textfile.h"

#include <QFile>
#include <QFileInfo>

bool LessonFile::open(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("La leçon %1 ne peut pas être lue : %2")
                     .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    path_ = path;
    opened_ = file.readAll();
    existed_ = true;
    document_ = LessonDocument(opened_);
    return true;
}

void LessonFile::create(const QString &path, const QString &title) {
    path_ = path;
    opened_.clear();
    existed_ = false;
    document_ = LessonDocument();
    document_.insertLine(0, QStringLiteral("ti   ") + title);
}

LessonFile::Saved LessonFile::save(bool replaceChanges) {
    const FileLock lock(path_);
    if (!lock.mayWrite()) {
        error_ = QStringLiteral("Un autre programme enregistre cette leçon en ce moment : "
                                "réessayez dans un instant.");
        return Saved::Failed;
    }
    const bool there = QFileInfo::exists(path_);
    if (!replaceChanges &&
        (there != existed_ || (there && TextFile::readBytes(path_) != opened_))) {
        return Saved::ChangedElsewhere;
    }
    const QByteArray bytes = document_.bytes();
    if (!TextFile::replaceWith(path_, bytes)) {
        error_ = QStringLiteral("La leçon n'a pas été enregistrée : %1").arg(TextFile::lastError());
        return Saved::Failed;
    }
    opened_ = bytes;
    existed_ = true;
    document_ = LessonDocument(bytes);
    return Saved::Done;
}
