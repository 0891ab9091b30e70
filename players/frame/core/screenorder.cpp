/*
 * Finds which of an exercise's ten screens exist and hands them out in playing order. readScreens
 * fills an Order, shuffled by MelangeListe when the file asks for it; takeNext then consumes its
 * list while peekNext only looks. count keeps the initial total, so only the emptied list yields
 * kEnd.
 */
#include "screenorder.h"

#include "exercisefile.h"
#include "keyfile.h"
#include "randomsource.h"

#include <QStringList>

namespace {

bool anyInPlace(const QList<int> &shuffled, const QList<int> &original) {
    for (qsizetype i = 0; i < original.size(); ++i) {
        if (shuffled.at(i) == original.at(i)) {
            return true;
        }
    }
    return false;
}

} // namespace

namespace ExerciseScreens {

QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QList<int> MelangeListe(const QList<int> &items, RandomSource &random) {
    random.seedFromClock();
    QList<int> copy = items;
    if (copy.isEmpty()) {
        return copy;
    }
    // Each round moves a drawn item to the front twice per item.
    const qsizetype moves = 2 * items.size();
    // A single item can never leave its place: the bound ends the loop, and the last shuffle is
    // returned even when some item is still in place.
    for (int shuffle = 0; shuffle < 31; ++shuffle) {
        for (qsizetype move = 0; move < moves; ++move) {
            copy.move(random.uniform(0, static_cast<int>(copy.size()) - 1), 0);
        }
        if (!anyInPlace(copy, items)) {
            break;
        }
    }
    return copy;
}

Order readScreens(const ExerciseFile &file, RandomSource &random,
                  const std::function<void(int screen)> &readScreen, int shuffles) {
    Order result;
    for (int screen = 1; screen <= 10; ++screen) {
        if (file.screen(screen).value(QStringLiteral("FOND")).trimmed().isEmpty()) {
            continue;
        }
        // File numbers are kept, gaps included: with backgrounds on 1, 3 and 4 the list is 1, 3, 4
        // and count is 3.
        result.screens.append(screen);
        if (readScreen) {
            readScreen(screen);
        }
    }
    result.count = static_cast<int>(result.screens.size());
    if (KeyFile::number(file.value(QStringLiteral("[ALEATOIRE]"))) != 0) {
        // Each round is compared only with the round before it, so with two shuffles a screen may
        // come back to its place in the file.
        for (int i = 0; i < shuffles; ++i) {
            result.screens = MelangeListe(result.screens, random);
        }
    }
    return result;
}

QString tooMany(int n, int count, const QString &items, const QString &player, int most) {
    return QStringLiteral("L'écran %1 a %2 %3 : %4 n'en montre que %5.")
        .arg(n)
        .arg(count)
        .arg(items, player)
        .arg(most);
}

int takeNext(Order &order) {
    return order.screens.isEmpty() ? kEnd : order.screens.takeFirst();
}

int peekNext(const Order &order) {
    return order.screens.isEmpty() ? kEnd : order.screens.first();
}

QRect rectangle(const QString &value) {
    if (value.isEmpty()) {
        return {};
    }
    // Read with value(), a missing part gives an empty string, so a short text such as "10|20"
    // does not index past the list.
    const QStringList parts = (value + u'|').split(u'|');
    return {KeyFile::integer(parts.value(0)), KeyFile::integer(parts.value(1)),
            KeyFile::integer(parts.value(2)), KeyFile::integer(parts.value(3))};
}

} // namespace ExerciseScreens
