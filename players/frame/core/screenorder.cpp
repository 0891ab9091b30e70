#include "screenorder.h"

#include "exercisefile.h"
#include "keyfile.h"
#include "randomsource.h"

#include <QStringList>

namespace {

QStringList items(const QString &list, int width) {
    QStringList result;
    for (qsizetype at = 0; at + width <= list.size(); at += width) {
        result.append(list.mid(at, width));
    }
    return result;
}

bool anyInPlace(const QStringList &shuffled, const QStringList &original) {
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

QString MelangeListe(const QString &list, int width, RandomSource &random) {
    if (width <= 0) {
        return list;
    }
    random.seedFromClock();
    const QStringList original = items(list, width);
    QStringList copy = original;
    if (copy.isEmpty()) {
        return list;
    }
    for (int shuffle = 0; shuffle < 31; ++shuffle) {
        for (qsizetype move = 0; move < list.size(); ++move) {
            copy.move(random.uniform(0, static_cast<int>(copy.size()) - 1), 0);
        }
        if (!anyInPlace(copy, original)) {
            break;
        }
    }
    return copy.join(QString());
}

Order readScreens(const ExerciseFile &file, RandomSource &random,
                  const std::function<void(int screen)> &readScreen, int shuffles) {
    Order result;
    for (int screen = 1; screen <= 10; ++screen) {
        if (file.screen(screen).value(QStringLiteral("FOND")).trimmed().isEmpty()) {
            continue;
        }
        result.order += twoDigits(screen);
        if (readScreen) {
            readScreen(screen);
        }
    }
    result.count = static_cast<int>(result.order.size() / 2);
    if (KeyFile::number(file.value(QStringLiteral("[ALEATOIRE]"))) != 0) {
        for (int i = 0; i < shuffles; ++i) {
            result.order = MelangeListe(result.order, 2, random);
        }
    }
    result.order += QStringLiteral("11");
    return result;
}

QString firstRefusal(const std::function<QString(int screen)> &screenRefusal) {
    for (int screen = 1; screen <= 10; ++screen) {
        const QString reason = screenRefusal(screen);
        if (!reason.isEmpty()) {
            return reason;
        }
    }
    return {};
}

int takeNext(Order &order) {
    const int next = order.order.left(2).toInt();
    order.order.remove(0, 2);
    return next;
}

QRect rectangle(const QString &value) {
    if (value.isEmpty()) {
        return {};
    }
    const QStringList parts = (value + u'|').split(u'|');
    return {KeyFile::integer(parts.value(0)), KeyFile::integer(parts.value(1)),
            KeyFile::integer(parts.value(2)), KeyFile::integer(parts.value(3))};
}

} // namespace ExerciseScreens
