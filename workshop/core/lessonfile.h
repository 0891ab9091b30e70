#pragma once

#include "guardedfile.h"
#include "lessondocument.h"

#include <QString>

// A lesson file opened in the lesson room: its document, saved as a guarded file.
class LessonFile {
public:
    using Saved = GuardedFile::Saved;

    // Reads the file; false with the reason when it cannot be read.
    bool open(const QString &path);
    // A new lesson, not yet on the disk.
    void create(const QString &path, const QString &title);

    QString path() const { return file_.path(); }
    LessonDocument &document() { return document_; }
    const LessonDocument &document() const { return document_; }

    Saved save(bool replaceChanges = false);
    QString error() const { return file_.error(); }

private:
    GuardedFile file_;
    LessonDocument document_;
};
