#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The lessons of a Tilvano program folder as the workshop lists them, in the
// order of Tilvano's own lesson list.
namespace LessonShelf {

struct Lesson {
    QString path;     // the lesson file
    QString fileName; // as it is on the disk: "LEC_003.TXT"
    QString number;   // characters 5 to 7 of the name: "003"
    QString title;    // the first line from its 6th character
    int lines = 0;    // every line, blank ones too, as Tilvano reads them
    QDateTime changed;
};

// The lessons of the folder's "Progressions" (in any case); none when it has none.
QList<Lesson> list(const QString &programFolder);

} // namespace LessonShelf
