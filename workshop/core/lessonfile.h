#pragma once

#include "lessondocument.h"

#include <QByteArray>
#include <QString>

// A lesson file opened in the lesson room: its document, and its saving by the
// safe write under the file's lock, refused when another teacher or program
// changed the file since it was opened (unless the teacher chooses to replace it).
class LessonFile {
public:
    enum class Saved {
        Done,
        ChangedElsewhere, // the file on the disk is no longer the one opened
        Failed,           // see error()
    };

    // Reads the file; false with the reason when it cannot be read.
    bool open(const QString &path);
    // A new lesson, not yet on the disk.
    void create(const QString &path, const QString &title);

    QString path() const { return path_; }
    LessonDocument &document() { return document_; }
    const LessonDocument &document() const { return document_; }

    Saved save(bool replaceChanges = false);
    QString error() const { return error_; }

private:
    QString path_;
    QByteArray opened_;
    bool existed_ = false;
    LessonDocument document_;
    QString error_;
};
