#pragma once

#include <functional>
#include <QList>
#include <QString>

class ExerciseReport;

// Each player's own checks of an exercise file, by the program name that the file
// gives in "[EXECUTABLE_ASSOCIE]": what its reader refuses, its keys out of range,
// its pictures and zones.
namespace PlayerChecks {

struct Player {
    QString name; // "Quivet"
    std::function<void(ExerciseReport &)> check;
};

const QList<Player> &players();

} // namespace PlayerChecks
