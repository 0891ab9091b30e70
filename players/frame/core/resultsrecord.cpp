#include "resultsrecord.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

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
        text += line(QStringLiteral("Compétences : ") + QString(competences).replace(u'|', kCrLf));
    }
    if (!descriptif.isEmpty()) {
        text += line(separator());
        text += line(QStringLiteral("Descriptif : ") + QString(descriptif).replace(u'|', kCrLf));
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
    QString rest = text;
    while (rest.size() > 2) {
        const qsizetype end = rest.indexOf(kCrLf);
        QString piece = end < 0 ? rest : rest.left(end);
        qsizetype consumed = end < 0 ? rest.size() : end + 2;
        // The look of the marker is measured with the piece, but a cut piece's rest
        // is a new line without marker.
        QString unmarked = piece;
        Look look = lookOf(unmarked);
        const qsizetype markerLength = piece.size() - unmarked.size();
        while (!unmarked.isEmpty() && measure(unmarked, look) > width) {
            const qsizetype space = unmarked.lastIndexOf(u' ');
            if (space >= 2) {
                unmarked.truncate(space);
                consumed = markerLength + space + 1;
            } else {
                unmarked.chop(1);
                consumed = markerLength + unmarked.size();
            }
        }
        if (consumed == 0) {
            // A single character wider than the line is drawn all the same.
            unmarked = rest.left(1);
            consumed = 1;
        }
        result.append({unmarked, look});
        rest = rest.mid(consumed);
    }
    return result;
}

} // namespace ResultsRecord
