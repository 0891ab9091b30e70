/*
 * Guards a file between opening and saving by keeping the bytes it last read or wrote and whether
 * it existed. save() compares these with the disk.
 */
#include "guardedfile.h"

#include "filelock.h"
#include "textfile.h"

#include <QFile>
#include <QFileInfo>

bool GuardedFile::open(const QString &path, QByteArray *bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("%1 ne peut pas être lu : %2")
                     .arg(QFileInfo(path).fileName(), file.errorString());
        return false;
    }
    path_ = path;
    opened_ = file.readAll();
    existed_ = true;
    *bytes = opened_;
    return true;
}

void GuardedFile::create(const QString &path) {
    path_ = path;
    opened_.clear();
    existed_ = false;
}

GuardedFile::Saved GuardedFile::save(const QByteArray &bytes, bool replaceChanges) {
    // Held until the function returns, so the comparison and the write happen under the same lock.
    const FileLock lock(path_);
    if (!lock.mayWrite()) {
        error_ = QStringLiteral("Un autre programme enregistre ce fichier en ce moment : "
                                "réessayez dans un instant.");
        return Saved::Failed;
    }
    const bool there = QFileInfo::exists(path_);
    // A file deleted since open(), or one that appeared since create(), counts as changed too.
    if (!replaceChanges &&
        (there != existed_ || (there && TextFile::readBytes(path_) != opened_))) {
        return Saved::ChangedElsewhere;
    }
    if (!TextFile::replaceWith(path_, bytes)) {
        error_ =
            QStringLiteral("Le fichier n'a pas été enregistré : %1").arg(TextFile::lastError());
        return Saved::Failed;
    }
    // The next save compares with what was just written, not with the first reading.
    opened_ = bytes;
    existed_ = true;
    return Saved::Done;
}
