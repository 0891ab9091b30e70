#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The lesson list of the lesson screen: one entry per lesson file, with the
// learner's last note for that lesson.
namespace LessonList {

struct Entry {
    QString fileName; // the lesson file, in the lessons folder
    int listPosition; // its position in the file list (0 for the first file)
    QString text;     // "003 Les sons [o]................ 08,57"
    QString title;    // the whole title, as the lesson's first line gives it
};

// The files "LEC_*.TXT" of the folder (any case), in alphabetical order.
QStringList lessonFiles(const QString &folder);
// The title of a lesson from its first line.
QString titleOf(const QString &firstLine);
// The title as its 28-character column shows it: whole when it fits, else cut
// after a word and ended with an ellipsis.
QString columnTitle(const QString &title);
// An entry's text: number, title, points to 28 characters, a space, the note.
QString entryText(const QString &fileName, const QString &firstLine, const QString &note);
// The entries of the folder's lessons; the learner's file is read once.
QList<Entry> RemplitLecons(const QString &folder, const QString &learnerFile);
// The last note of a lesson in the learner's file, or an empty text.
QString DerniereNote(const QString &learnerFile, const QString &lessonFileName);
// The entry to select on arrival: the last one with a note, else the first (-1 when empty).
int arrivalSelection(const QList<Entry> &entries, const QLocale &locale);
// Whether the entry's note says the lesson is passed (9 or more).
bool isPassed(const QString &entryText, const QLocale &locale);

} // namespace LessonList
