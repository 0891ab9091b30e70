#include "resultsrecord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A teacher's text of the exercise as the record holds it: its "|" are line ends;
// cut after kMostLines lines or kMostCharacters characters, with "[…]" after it,
// so that a record prints on a page or two whatever the file says.
QString teachersText(const QString &written) {
    constexpr int kMostLines = 20;
    constexpr int kMostCharacters = 1500;
    QStringList lines = written.split(u'|');
    bool cut = lines.size() > kMostLines;
    lines = lines.mid(0, kMostLines);
    QString text = lines.join(kCrLf);
    if (text.size() > kMostCharacters) {
        text.truncate(kMostCharacters);
        cut = true;
    }
    return cut ? text + QStringLiteral(" […]") : text;
}

QString line(const QString &text) {
    return text + kCrLf;
}

ResultsRecord::Look lookOf(QString &piece) {
    ResultsRecord::Look look;
    if (piece.startsWith(QLatin1String("$[G]"))) {
        look.bold = true;
    } else if (piece.startsWith(QLatin1String("$[V]"))) {
        look.colour = 2;
    } else if (piece.startsWith(QLatin1String("$[R]"))) {
        look.colour = 4;
    } else if (piece.startsWith(QLatin1String("$[A]"))) {
        look.bold = true;
        look.large = true;
    } else {
        return look;
    }
    piece.remove(0, 4);
    return look;
}

// The length of the longest beginning of the text that is no wider than the width.
// The search gallops from a guess (the length of the line before, usually within a
// few characters), then halves: a long record costs a few measures a line.
qsizetype
longestFitting(const QString &text, const ResultsRecord::Look &look, double width, qsizetype guess,
               const std::function<double(const QString &, const ResultsRecord::Look &)> &measure) {
    const auto fits = [&](qsizetype length) {
        return measure(text.left(length), look) <= width;
    };
    const qsizetype size = text.size();
    if (size == 0) {
        return 0;
    }
    // Only texts about as long as a line are measured, never the whole rest.
    qsizetype good = 0; // a length that fits
    qsizetype bad = 0;  // a length that does not
    const qsizetype probe = std::clamp<qsizetype>(guess > 0 ? guess : 16, 1, size);
    if (fits(probe)) {
        good = probe;
        for (qsizetype step = 1; bad == 0; step *= 2) {
            if (good == size) {
                return size;
            }
            const qsizetype next = std::min(good + step, size);
            (fits(next) ? good : bad) = next;
        }
    } else {
        bad = probe;
        for (qsizetype step = 1; good == 0 && bad > 1; step *= 2) {
            const qsizetype next = std::max<qsizetype>(bad - step, 1);
            (fits(next) ? good : bad) = next;
        }
    }
    while (bad - good > 1) {
        const qsizetype middle = (good + bad) / 2;
        (fits(middle) ? good : bad) = middle;
    }
    return good;
}

} // namespace

namespace ResultsRecord {

QString separator() {
    return QString(50, u'-');
}
QString endSeparator() {
    return QString(50, u'=');
}

QString frenchDate(const QDate &date) {
    static const std::array<const char16_t *, 12> kMonths = {
        u"janvier", u"février", u"mars",      u"avril",   u"mai",      u"juin",
        u"juillet", u"août",    u"septembre", u"octobre", u"novembre", u"décembre"};
    return QStringLiteral("%1 %2 %3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(QString::fromUtf16(kMonths[static_cast<std::size_t>(date.month() - 1)]))
        .arg(date.year() % 100, 2, 10, QLatin1Char('0'));
}

QString duration(qint64 milliseconds) {
    const qint64 seconds = milliseconds / 1000;
    return QStringLiteral("%1:%2")
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

int roundedUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

QString opening(const QString &learner, const QDate &today, const QString &discipline,
                const QString &titre, const QString &competences, const QString &descriptif) {
    QString text;
    if (!learner.isEmpty()) {
        text += line(QStringLiteral("$[A]") + frenchDate(today) + QStringLiteral(" - ") + learner);
    }
    text += line(QStringLiteral("$[A]") + discipline + QStringLiteral(" - ") + titre);
    if (!competences.isEmpty()) {
        text += line(separator());
        text += line(QStringLiteral("Compétences : ") + teachersText(competences));
    }
    if (!descriptif.isEmpty()) {
        text += line(separator());
        text += line(QStringLiteral("Descriptif : ") + teachersText(descriptif));
    }
    return text;
}

QString closing(qint64 milliseconds, double average) {
    return line(endSeparator()) + line(QStringLiteral("Durée : ") + duration(milliseconds)) +
           line(QStringLiteral("$[A]Score : %1/10").arg(roundedUp(average / 10)));
}

QString interruption(qint64 milliseconds) {
    return line(endSeparator()) +
           line(QStringLiteral("$[R]Exercice interrompu !      Durée : ") + duration(milliseconds));
}

QString outsideClicks(int clicks) {
    return clicks > 0 ? line(QStringLiteral("  ===> Nombre de clics hors zone : %1").arg(clicks))
                      : QString();
}

QString BilanAbrege(const QString &text) {
    QString kept;
    for (const QString &each : text.split(kCrLf)) {
        if (each.startsWith(QLatin1String("$["))) {
            kept += line(each);
        }
    }
    return kept;
}

QString OteCouleurs(const QString &text) {
    QString plain = text;
    return plain.remove(QStringLiteral("$[V]")).remove(QStringLiteral("$[R]"));
}

int CompteLignes(const QString &text) {
    return static_cast<int>(text.count(kCrLf)) + 1;
}

QString scoreCaption(const QString &text) {
    const qsizetype at = text.lastIndexOf(QStringLiteral("$[A]Score :"));
    return at < 0 ? QString() : text.mid(at + 4, 13).trimmed();
}

QString withHeading(const QString &text, const QDate &today, const QString &learner) {
    const QString heading = QStringLiteral("$[A]") + frenchDate(today);
    QString rest = text;
    if (rest.startsWith(heading)) {
        const qsizetype end = rest.indexOf(kCrLf);
        rest = end < 0 ? QString() : rest.mid(end + 2);
    }
    return line(heading + QStringLiteral(" - ") + learner) + rest;
}

QList<Piece> pieces(const QString &text, double width,
                    const std::function<double(const QString &, const Look &)> &measure) {
    QList<Piece> result;
    qsizetype at = 0;
    qsizetype guess = 0;
    while (text.size() - at > 2) {
        const qsizetype end = text.indexOf(kCrLf, at);
        const qsizetype lineEnd = end < 0 ? text.size() : end;
        // The look of the marker is measured with the piece, but a cut piece's rest
        // is a new line without marker.
        QString unmarked = text.mid(at, lineEnd - at);
        const Look look = lookOf(unmarked);
        const qsizetype markerLength = (lineEnd - at) - unmarked.size();
        qsizetype consumed = end < 0 ? lineEnd - at : lineEnd - at + 2;
        const qsizetype fits = longestFitting(unmarked, look, width, guess, measure);
        if (fits < unmarked.size()) {
            guess = fits;
            // Cut at the last space from the third character on that leaves a piece
            // that fits, the space dropped; without one, after the last character that fits.
            const qsizetype space = unmarked.lastIndexOf(u' ', fits);
            if (space >= 2) {
                unmarked.truncate(space);
                consumed = markerLength + space + 1;
            } else {
                unmarked.truncate(fits);
                consumed = markerLength + fits;
            }
        }
        if (consumed == 0) {
            // A single character wider than the line is drawn all the same.
            unmarked = text.mid(at, 1);
            consumed = 1;
        }
        result.append({unmarked, look});
        at += consumed;
    }
    return result;
}

} // namespace ResultsRecord
