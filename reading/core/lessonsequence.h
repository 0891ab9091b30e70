#pragma once

#include <QDate>
#include <QString>

class ExerciseRunner;
struct TilvanoContext;

// Runs a lesson line by line: titles, instructions, exercises and skipped
// blocks; counts items and errors and appends the results line.
class LessonSequence {
public:
    struct Result {
        int items = 0;
        int errors = 0;
        float note = 0;
        bool recorded = false; // a results line was appended
    };

    LessonSequence(TilvanoContext &context, ExerciseRunner &runner);

    // Runs the lesson file, whose position in the lesson list is given, started today.
    Result LanceLecon(const QString &lessonPath, int listPosition, const QDate &today);

private:
    // Tells the teacher which line of which lesson file cannot be played, and why.
    void refuse(const QString &lessonPath, int lineNumber, const QString &line,
                const QString &reason);

    TilvanoContext &context_;
    ExerciseRunner &runner_;
};
