#pragma once

#include <QByteArray>
#include <QString>

// A file that the workshop opened to change: saved by the safe write under the
// file's lock, and refused when another teacher or program changed the file since
// it was opened (unless the teacher chooses to replace it).
class GuardedFile {
public:
    enum class Saved {
        Done,
        ChangedElsewhere, // the file on the disk is no longer the one opened
        Failed,           // see error()
    };

    // Reads the file; false with the reason when it cannot be read.
    bool open(const QString &path, QByteArray *bytes);
    // A new file, not yet on the disk.
    void create(const QString &path);

    Saved save(const QByteArray &bytes, bool replaceChanges = false);
    QString path() const { return path_; }
    QString error() const { return error_; }

private:
    QString path_;
    QByteArray opened_;
    bool existed_ = false;
    QString error_;
};
