#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>

// A learner's results file: a header line, then one line per finished lesson,
// TAB-separated, Windows-1252, CR LF. It is only created or appended to.
namespace ResultsFile {

QString headerLine();
// Creates the file with its header line alone; false when a file (or link) of that
// name exists: the code is taken, on this machine or another.
bool create(const QString &path);
// Appends the lesson number (list position + 1, three digits) and the text as one line.
bool EcritBilan(const QString &path, int listPosition, const QString &text);

// "00" for counts, "00.00" with the locale's decimal separator for the note.
QString formatCount(int count);
QString formatNote(float note, const QLocale &locale);
// "yyyy/mm/dd" with the locale's date separator.
QString formatDate(const QDate &date, const QLocale &locale);

// The leading number of the text, with only "." as a decimal point ("08,57" -> 8).
double leadingValue(const QString &text);
// Rounded to the nearest whole number, a half to the even neighbour.
int roundHalfEven(double value);
// Stars lit for a note: the note rounded, 0 to 10.
int litStars(double note);
// True when a note (last five characters of a line) counts as a number.
bool readsAsNumber(const QString &note, const QLocale &locale);

// A line of a results file, read into its fields.
struct Line {
    int number = 0; // the lesson's place in the lesson list, from 1
    QDate date;
    QString title;
    int items = 0;
    int errors = 0;
    double note = 0;    // out of 10, written with either decimal separator
    bool whole = false; // false for a line cut short or whose fields do not read
    QString text;       // the line as written
};
// The line's fields.
Line readLine(const QString &text);
// Every line of the file after its header, in its order, damaged ones included.
QList<Line> readLines(const QString &path);

// The last note of each lesson number, from one reading of the file: for every
// number, the last five characters of its last complete line.
QHash<QString, QString> lastNotes(const QString &path);
// Whether the note at the end of the file's last line is good enough for the game.
bool DerniereNoteSuffit(const QString &path);

} // namespace ResultsFile
