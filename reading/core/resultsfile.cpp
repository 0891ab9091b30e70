/*
 * Writes and reads the learner's results file, a header followed by one tab-separated line for
 * each recorded lesson. Writing only appends, so a lesson played again has several lines and
 * lastNotes() keeps the latest. Reading checks the end of each line: completeLines() drops the
 * damaged ones for the note lookups, while readLines() keeps them and marks through `whole` which
 * can be relied on. The fixed widths written by formatNote() and EcritBilan() are what those
 * readers cut by.
 */
#include "resultsfile.h"

#include "textfile.h"

#include <cmath>
#include <QRegularExpression>

namespace {

// A line cut short by a power cut has no note at its end: it is passed over.
bool isCompleteLine(const QString &line) {
    const qsizetype end = line.size();
    const auto digit = [&line](qsizetype i) {
        return line.at(i) >= u'0' && line.at(i) <= u'9';
    };
    // A tab, then a note of two digits, a separator and two digits: "\t09,17".
    return end >= 6 && line.at(end - 6) == u'\t' && digit(end - 5) && digit(end - 4) &&
           !digit(end - 3) && digit(end - 2) && digit(end - 1);
}

QStringList completeLines(const QString &path) {
    QStringList lines;
    const QStringList all = TextFile::readLines(path);
    for (const QString &line : all.mid(1)) {
        if (isCompleteLine(line)) {
            lines.append(line);
        }
    }
    return lines;
}

} // namespace

namespace ResultsFile {

QString headerLine() {
    return QStringLiteral("Num\tDate\tLeçon\tItems\tErreurs\tNote");
}

bool create(const QString &path) {
    return TextFile::create(path, headerLine() + QStringLiteral("\r\n"));
}

bool EcritBilan(const QString &path, int listPosition, const QString &text) {
    // Position 0 becomes "001", the three characters that lastNotes() uses as its key. The text
    // has to begin with a tab to part it from the number.
    const QString line = QStringLiteral("%1").arg(listPosition + 1, 3, 10, QLatin1Char('0')) +
                         text + QStringLiteral("\r\n");
    return TextFile::append(path, line);
}

QString formatCount(int count) {
    return QStringLiteral("%1").arg(count, 2, 10, QLatin1Char('0'));
}

QString formatNote(float note, const QLocale &locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    // The zero in front brings 9,17 to the five characters that isCompleteLine() and right(5)
    // expect; 10,00 has them already.
    return plain.toString(double(note), 'f', 2).rightJustified(5, u'0');
}

QString formatDate(const QDate &date, const QLocale &locale) {
    // The locale's separator between day, month and year; a locale that writes
    // dates with words or spaces (such as "C") gets the slash.
    QChar separator = u'/';
    // The first separator in the short format wins, so "dd.MM.yyyy" leads to "yyyy.MM.dd".
    // readLine() accepts the same three characters.
    for (QChar ch : locale.dateFormat(QLocale::ShortFormat)) {
        if (ch == u'/' || ch == u'.' || ch == u'-') {
            separator = ch;
            break;
        }
    }
    return date.toString(QStringLiteral("yyyy%1MM%1dd").arg(separator));
}

double leadingValue(const QString &text) {
    // Only a dot counts as the decimal sign: "8.57" gives 8.57 and "09,17" gives 9. Text with no
    // number at its start gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?\\d*(\\.\\d*)?)"));
    const QString matched = number.match(text).captured(1);
    bool ok = false;
    const double value = matched.toDouble(&ok);
    return ok ? value : 0.0;
}

int roundHalfEven(double value) {
    // In the default rounding mode ties go to the even number: 8.5 becomes 8 and 9.5 becomes 10.
    return static_cast<int>(std::nearbyint(value));
}

int litStars(double note) {
    return std::clamp(roundHalfEven(note), 0, 10);
}

bool readsAsNumber(const QString &note, const QLocale &locale) {
    // A note written on a system with the other decimal separator still counts.
    static const QRegularExpression written(QStringLiteral("^\\d+([.,]\\d+)?$"));
    bool ok = false;
    locale.toDouble(note, &ok);
    // The blank is refused because an entry without a note ends in one.
    return !note.contains(u' ') && (ok || written.match(note).hasMatch());
}

Line readLine(const QString &text) {
    Line line;
    line.text = text;
    QStringList fields = text.split(u'\t');
    if (fields.size() < 6) {
        return line;
    }
    // A title that holds a tab keeps it: the fields are counted from both ends.
    const QString note = fields.takeLast();
    const QString errors = fields.takeLast();
    const QString items = fields.takeLast();
    const QString number = fields.takeFirst();
    const QString date = fields.takeFirst();
    line.title = fields.join(u'\t');
    static const QRegularExpression datePattern(
        QStringLiteral("^(\\d{4})[/.-](\\d{1,2})[/.-](\\d{1,2})$"));
    const QRegularExpressionMatch day = datePattern.match(date);
    if (day.hasMatch()) {
        line.date =
            QDate(day.captured(1).toInt(), day.captured(2).toInt(), day.captured(3).toInt());
    }
    bool numberRead = false;
    bool itemsRead = false;
    bool errorsRead = false;
    bool noteRead = false;
    line.number = number.toInt(&numberRead);
    line.items = items.toInt(&itemsRead);
    line.errors = errors.toInt(&errorsRead);
    line.note = QString(note).replace(u',', u'.').toDouble(&noteRead);
    // A note that reads as a number is not enough: "09,1" gives 9.1 but has lost a digit, which
    // isCompleteLine() notices.
    line.whole = isCompleteLine(text) && numberRead && itemsRead && errorsRead && noteRead &&
                 line.date.isValid();
    return line;
}

QList<Line> readLines(const QString &path) {
    QList<Line> lines;
    const QStringList all = TextFile::readLines(path);
    for (const QString &text : all.mid(1)) {
        if (!text.isEmpty()) {
            lines.append(readLine(text));
        }
    }
    return lines;
}

QHash<QString, QString> lastNotes(const QString &path) {
    QHash<QString, QString> notes;
    for (const QString &line : completeLines(path)) {
        // Insert replaces an earlier value, so the last complete line of a lesson decides.
        notes.insert(line.left(3), line.right(5));
    }
    return notes;
}

bool DerniereNoteSuffit(const QString &path) {
    const QStringList lines = completeLines(path);
    if (lines.isEmpty()) {
        return false;
    }
    // This looks at the last complete line, whichever lesson it belongs to. Above 8 after rounding
    // means 9 or more: 8.5 falls to 8 and is not enough.
    return roundHalfEven(leadingValue(lines.last().right(5))) > 8;
}

} // namespace ResultsFile
