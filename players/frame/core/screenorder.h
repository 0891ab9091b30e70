#pragma once

#include <functional>
#include <QRect>
#include <QString>

class ExerciseFile;
class RandomSource;

// Which screens an exercise file holds and in what order they are played.
namespace ExerciseScreens {

struct Order {
    QString order; // two-digit screen numbers in the order of play, ended by "11"
    int count = 0; // the existing screens
};

// Reads which of the screens 01 to 10 exist (a background that is not blank),
// calls readScreen for each of them in file order, and shuffles the order when
// "[ALEATOIRE]" is set (shuffles times in a row).
Order readScreens(const ExerciseFile &file, RandomSource &random,
                  const std::function<void(int screen)> &readScreen, int shuffles = 1);
// The first reason, screen 1 to 10, why a screen cannot be played; empty when none.
QString firstRefusal(const std::function<QString(int screen)> &screenRefusal);
// The next screen of the order (its first two digits), which is then removed.
int takeNext(Order &order);
// "nn" for a screen or item number.
QString twoDigits(int number);

// Items of `width` characters in a shuffled order where no item keeps its place,
// when that can be reached within 31 shuffles.
QString MelangeListe(const QString &list, int width, RandomSource &random);

// A rectangle value "left|top|width|height" in twips; empty for an empty value.
QRect rectangle(const QString &value);

} // namespace ExerciseScreens
