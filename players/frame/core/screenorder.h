#pragma once

#include <functional>
#include <QList>
#include <QRect>
#include <QString>

class ExerciseFile;
class RandomSource;

// Which screens an exercise file holds and in what order they are played.
namespace ExerciseScreens {

// The end marker: the number that follows the last screen played.
constexpr int kEnd = 11;

struct Order {
    QList<int> screens; // the screens still to play, in the order of play
    int count = 0;      // the existing screens
};

// Reads which of the screens 01 to 10 exist (a background that is not blank),
// calls readScreen for each of them in file order, and shuffles the order when
// "[ALEATOIRE]" is set (shuffles times in a row).
Order readScreens(const ExerciseFile &file, RandomSource &random,
                  const std::function<void(int screen)> &readScreen, int shuffles = 1);
// The next screen of the order, which is then removed; kEnd after the last.
int takeNext(Order &order);
// The screen that takeNext would give, kEnd after the last.
int peekNext(const Order &order);
// Why screen n cannot be played when it has more items than the player shows:
// "L'écran 3 a 30 éléments : Zalmon n'en montre que 26."
QString tooMany(int n, int count, const QString &items, const QString &player, int most);
// "nn" for a screen or item number.
QString twoDigits(int number);

// The items in a shuffled order where no item keeps its place, when that can be
// reached within 31 shuffles (MelangeListe).
QList<int> MelangeListe(const QList<int> &items, RandomSource &random);

// A rectangle value "left|top|width|height" in twips; empty for an empty value.
QRect rectangle(const QString &value);

} // namespace ExerciseScreens
