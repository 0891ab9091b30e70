#pragma once

#include <QList>
#include <QString>

// The exercises of a player's program folder as the exercises room lists them:
// every ".dat" file of its "parties" folder (exercisesFolder), with its title and the player it
// names.
namespace ExerciseShelf {

struct Exercise {
    QString path;
    QString fileName;
    QString title;
    QString executable; // "QUIVET.EXE", as the file writes it
};

QList<Exercise> list(const QString &programFolder);

} // namespace ExerciseShelf
