#pragma once

#include <QString>

struct TilvanoContext;

// Opens the exercise screen of a lesson line's code, modally, and returns when the
// child has finished it. The screen reads the current exercise and instruction
// lines from the context and sets its success flag to false on a wrong answer.
class ExerciseRunner {
public:
    struct Outcome {
        bool ran = false;
        QString refusal; // why the screen could not take the line
    };

    virtual ~ExerciseRunner() = default;
    // Whether the code names an exercise of the lesson files.
    virtual bool knows(const QString &code) const = 0;
    virtual Outcome run(const QString &code, TilvanoContext &context) = 0;
};
