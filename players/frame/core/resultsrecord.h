#pragma once

#include <functional>
#include <QDate>
#include <QString>
#include <QStringList>

// The results record of an exercise: lines ended by CR LF, some beginning with a
// marker that sets how they are shown and printed ("$[A]" bold and larger, "$[V]"
// green, "$[R]" red, "$[G]" bold).
namespace ResultsRecord {

QString separator();    // 50 "-"
QString endSeparator(); // 50 "="
// "dd mmmm yy" in French: "11 décembre 26".
QString frenchDate(const QDate &date);
// Minutes and seconds of the time, whole hours dropped: "12:03".
QString duration(qint64 milliseconds);
// Rounded to a whole number, a half going up.
int roundedUp(double value);
// The opening lines of an exercise.
QString opening(const QString &learner, const QDate &today, const QString &discipline,
                const QString &titre, const QString &competences, const QString &descriptif);
// The closing lines: duration and score out of 10 (from the average out of 100).
QString closing(qint64 milliseconds, double average);
// The closing lines of an abandoned exercise.
QString interruption(qint64 milliseconds);
// "  ===> Nombre de clics hors zone : n", or nothing for no click.
QString outsideClicks(int clicks);

// Only the lines that begin with "$[", each followed by CR LF.
QString BilanAbrege(const QString &text);
// Without "$[V]" and "$[R]" anywhere.
QString OteCouleurs(const QString &text);
// The number of CR LF in the text, plus 1.
int CompteLignes(const QString &text);
// The "Score : 7/10" shown under the record, or empty.
QString scoreCaption(const QString &text);
// The record with a heading for today and the learner, replacing one from the same day.
QString withHeading(const QString &text, const QDate &today, const QString &learner);

// How a line looks, from its marker.
struct Look {
    bool bold = false;
    bool large = false;
    int colour = 0; // palette index: 0 black, 2 green, 4 red
};

// One piece of a record as it is drawn or printed: a line, or the part of a long
// line that fits the width; only a line's first piece keeps its marker's look.
struct Piece {
    QString text;
    Look look;
};

// Splits the text into pieces no wider than the width, as measured by the function
// (in the caller's unit), cutting long lines at their last space.
QList<Piece> pieces(const QString &text, double width,
                    const std::function<double(const QString &, const Look &)> &measure);

} // namespace ResultsRecord
