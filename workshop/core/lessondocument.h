#pragma once

#include "textfile.h"

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

// A lesson file as the workshop edits it: each line's bytes and its line end are
// kept as they were read, so that changing one line leaves every other byte of the
// file as it was (comments, blank lines, odd spacing, a Linux editor's LF, a last
// line without an end).
class LessonDocument {
public:
    // The lines of the file's bytes, in Windows-1252 or UTF-8 as the suite reads it.
    explicit LessonDocument(const QByteArray &bytes = {});

    qsizetype lineCount() const { return lines_.size(); }
    // The line's text, without its end.
    QString line(qsizetype index) const;
    void setLine(qsizetype index, const QString &text);
    // A new line before `index` (at the end for lineCount()), ended as the file's
    // lines are.
    void insertLine(qsizetype index, const QString &text);
    void removeLine(qsizetype index);

    // How the file is written: as it was read, or in UTF-8 once a line holds a
    // letter that Windows-1252 cannot (the other lines then keep their text).
    TextFile::Encoding encoding() const { return encoding_; }
    // True when a change turned a Windows-1252 file into UTF-8: the teacher is told.
    bool becameUtf8() const { return encoding_ != read_; }
    bool isChanged() const;
    QByteArray bytes() const;

private:
    struct Line {
        QByteArray raw;                 // as read, without its end
        QByteArray end;                 // "\r\n", "\n", "\r" or nothing
        std::optional<QString> changed; // the text given since
    };

    QByteArray usualEnd() const;

    QByteArray bom_;
    QList<Line> lines_;
    TextFile::Encoding read_ = TextFile::Encoding::Windows1252;
    TextFile::Encoding encoding_ = TextFile::Encoding::Windows1252;
    bool structureChanged_ = false;
};
