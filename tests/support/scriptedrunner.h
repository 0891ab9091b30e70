#pragma once

#include "exerciserunner.h"
#include "screenregistry.h"
#include "screentable.h"
#include "tilvanocontext.h"

#include <functional>
#include <QList>
#include <QStringList>

// Stands in for the exercise screens: records each exercise it is given and
// answers it as a child would, wrongly a number of times first (or refuses it).
class ScriptedRunner : public ExerciseRunner {
public:
    struct Seen {
        QString code;
        QString exerciseLine;
        QString instructionLine;
    };

    // Wrong answers before the right one, exercise by exercise; -1 refuses the line.
    QList<int> wrongAnswers;
    QList<Seen> seen;
    // Runs while the child works on the exercise of that index (from 0).
    std::function<void(int)> whileAnswering;

    ScriptedRunner() { registerExerciseScreens(table_); }
    // The codes of the lesson files, as Tilvano knows them.
    bool knows(const QString &code) const override { return table_.knows(code); }

    Outcome run(const QString &code, TilvanoContext &context) override {
        const int index = static_cast<int>(seen.size());
        seen.append({code, context.currentExerciseLine, context.currentInstructionLine});
        if (whileAnswering) {
            whileAnswering(index);
        }
        const int wrong = index < wrongAnswers.size() ? wrongAnswers.at(index) : 0;
        if (wrong < 0) {
            return {false, QStringLiteral("Il faut au moins trois mots.")};
        }
        for (int i = 0; i < wrong; ++i) {
            context.exerciseSuccess = false;
        }
        return {true, {}};
    }

private:
    ScreenTable table_;
};
