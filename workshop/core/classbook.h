#pragma once

#include "resultsfile.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

// A class's results, read from the results files of a Tilvano program folder (one
// file "XX.csv" for each child's code) and never written: each child's lines and,
// for each lesson, the child's tries and last note; each lesson's average and how
// many children passed it.
namespace ClassBook {

// A lesson is passed with this note or more, as Tilvano's lesson list says.
constexpr double kPassMark = 9;

// One child's results in one lesson.
struct Lesson {
    QString title;
    int tries = 0;
    int failures = 0; // tries under the pass mark
    double lastNote = 0;
    QDate lastDate;

    bool passed() const { return lastNote >= kPassMark; }
    // Failed twice or more: the child is stuck there.
    bool stuck() const { return failures >= 2 && !passed(); }
};

struct Child {
    QString code;
    QList<ResultsFile::Line> lines; // in the file's order, damaged ones included
    QMap<int, Lesson> lessons;      // by the lesson's number
    QDate lastActivity;
    int damaged = 0;
};

// A lesson over the whole class.
struct LessonSummary {
    int number = 0;
    QString title;
    double average = 0; // of the last notes of the children who tried it
    int children = 0;
    int passed = 0;
    int failures = 0; // tries under the pass mark, every child's
};

// The child of that code, from the results file.
Child readChild(const QString &code, const QString &path);
// The children of the results folder, in the order of their codes.
QList<Child> read(const QString &resultsFolder);
// Every lesson that a child tried, the most often failed first.
QList<LessonSummary> lessons(const QList<Child> &children);

} // namespace ClassBook
