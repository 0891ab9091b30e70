/*
 * Turns results already read by ClassBook into text: one tab-separated table and three HTML pages,
 * with nothing written to disk here. The small helpers format notes and dates the French way and
 * nest from cell to row() to tableOf() to page(). The public functions walk the children or
 * lessons in the order given and only fill rows. Escaping is split: headings are escaped in
 * tableOf() and page(), while cells must reach row() already escaped.
 */
#include "classexport.h"

#include <QLocale>
#include <QSet>

namespace {

// Fixed rather than taken from the system, so the output is the same whatever language the
// computer is set to.
const QLocale kFrench(QLocale::French, QLocale::France);

QString note(double value) {
    return ResultsFile::formatNote(float(value), kFrench);
}

// An invalid date, as for a child without a dated line, gives an empty cell.
QString date(const QDate &day) {
    return day.isValid() ? kFrench.toString(day, QStringLiteral("dd/MM/yyyy")) : QString();
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

// Plain text, not HTML: the caller escapes it. The two-argument arg() fills both places in one
// pass, so a "%1" inside a name stays as typed.
QString who(const ClassBook::Child &child, const QHash<QString, QString> &names) {
    const QString name = names.value(child.code);
    return name.isEmpty() ? child.code : QStringLiteral("%1 (%2)").arg(child.code, name);
}

QString page(const QString &heading, const QString &body) {
    return QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 10pt\">"
                          "<h2>%1</h2>%2</body></html>")
        .arg(escaped(heading), body);
}

// Cells go in as raw HTML because childPage() passes bold markup through here; text from a file
// must be escaped before the call.
QString row(const QStringList &cells, const QString &tag = QStringLiteral("td")) {
    QString html = QStringLiteral("<tr>");
    for (const QString &cell : cells) {
        html += QStringLiteral("<%1>%2</%1>").arg(tag, cell);
    }
    return html + QStringLiteral("</tr>");
}

QString tableOf(const QStringList &headings, const QStringList &rows) {
    QStringList escapedHeadings;
    for (const QString &heading : headings) {
        escapedHeadings.append(escaped(heading));
    }
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                          "width=\"100%\">") +
           row(escapedHeadings, QStringLiteral("th")) + rows.join(QString()) +
           QStringLiteral("</table>");
}

} // namespace

namespace ClassExport {

// The columns are the union of the lessons tried by the class. If one child tried 1 and 3 and
// another tried 2, the columns are 001, 002 and 003, and the first child's cell under 002 is
// empty. With no children, only the line of headings comes out.
QString table(const QList<ClassBook::Child> &children, const QHash<QString, QString> &names) {
    QSet<int> tried;
    QHash<int, QString> titles;
    for (const ClassBook::Child &child : children) {
        for (auto lesson = child.lessons.cbegin(); lesson != child.lessons.cend(); ++lesson) {
            tried.insert(lesson.key());
            // When children's files differ on a title, the last child's replaces the earlier ones.
            titles.insert(lesson.key(), lesson->title);
        }
    }
    // A QSet has no order, so the numbers are sorted once; the headings and every child's cells
    // then follow this same list, which keeps the columns aligned.
    QList<int> numbers(tried.cbegin(), tried.cend());
    std::sort(numbers.begin(), numbers.end());
    QStringList heading{QStringLiteral("Code"), QStringLiteral("Nom"),
                        QStringLiteral("Dernière activité")};
    // The title is filled in last, so a "%" in it is not taken for a place to fill, and its tabs
    // become spaces, as a tab would start another column.
    for (const int number : numbers) {
        heading.append(QStringLiteral("%1 %2")
                           .arg(number, 3, 10, QLatin1Char('0'))
                           .arg(QString(titles.value(number)).replace(u'\t', u' ')));
    }
    QStringList lines{heading.join(u'\t')};
    for (const ClassBook::Child &child : children) {
        QStringList cells{child.code, names.value(child.code), date(child.lastActivity)};
        for (const int number : numbers) {
            // Looked up with constFind() so that a lesson not tried stays empty instead of showing
            // as a note of 0.
            const auto lesson = child.lessons.constFind(number);
            cells.append(lesson == child.lessons.cend() ? QString() : note(lesson->lastNote));
        }
        lines.append(cells.join(u'\t'));
    }
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString classPage(const QString &heading, const QList<ClassBook::Child> &children,
                  const QHash<QString, QString> &names) {
    QStringList rows;
    for (const ClassBook::Child &child : children) {
        // Each lesson lands in exactly one list, judged on its last note: notes 5 then 6 make it
        // stuck, a later 9 makes it passed, and a single 5 leaves it not yet passed. The map runs
        // by lesson number, so the lists do too.
        QStringList passed;
        QStringList notYet;
        QStringList stuck;
        for (auto lesson = child.lessons.cbegin(); lesson != child.lessons.cend(); ++lesson) {
            const QString shown = QStringLiteral("%1 (%2)")
                                      .arg(lesson.key(), 3, 10, QLatin1Char('0'))
                                      .arg(note(lesson->lastNote));
            (lesson->passed() ? passed : lesson->stuck() ? stuck : notYet).append(shown);
        }
        rows.append(row({escaped(who(child, names)), date(child.lastActivity),
                         QString::number(passed.size()), notYet.join(QStringLiteral(", ")),
                         stuck.join(QStringLiteral(", "))}));
    }
    return page(heading,
                tableOf({QStringLiteral("Enfant"), QStringLiteral("Dernière activité"),
                         QStringLiteral("Leçons réussies"), QStringLiteral("Pas encore réussies"),
                         QStringLiteral("Manquées deux fois ou plus")},
                        rows));
}

QString childPage(const ClassBook::Child &child, const QString &name) {
    QStringList rows;
    for (const ResultsFile::Line &line : child.lines) {
        // A damaged line shows its raw text across the whole table instead of its fields; the
        // colspan of 6 must match the number of headings below.
        if (!line.whole) {
            rows.append(QStringLiteral("<tr><td colspan=\"6\"><i>Ligne abîmée : %1</i></td></tr>")
                            .arg(escaped(line.text)));
            continue;
        }
        // Stuck is judged on the lesson as a whole, not on this line: with notes 4, 10 and 5, all
        // three lines are bold, even the 10. A lesson missing from the map gives a default one,
        // which is not stuck.
        const bool stuck = child.lessons.value(line.number).stuck();
        rows.append(row(
            {date(line.date), QStringLiteral("%1").arg(line.number, 3, 10, QLatin1Char('0')),
             escaped(line.title), QString::number(line.items), QString::number(line.errors),
             stuck ? QStringLiteral("<b>%1</b> (bloqué)").arg(note(line.note)) : note(line.note)}));
    }
    return page(
        name.isEmpty() ? child.code : QStringLiteral("%1 (%2)").arg(child.code, name),
        tableOf({QStringLiteral("Date"), QStringLiteral("N°"), QStringLiteral("Leçon"),
                 QStringLiteral("Items"), QStringLiteral("Erreurs"), QStringLiteral("Note")},
                rows));
}

// Keeps the order of the list it is given, so the most failed come first only if the caller passes
// it as ClassBook::lessons() returns it.
QString lessonsPage(const QString &heading, const QList<ClassBook::LessonSummary> &lessons) {
    QStringList rows;
    for (const ClassBook::LessonSummary &lesson : lessons) {
        rows.append(
            row({QStringLiteral("%1").arg(lesson.number, 3, 10, QLatin1Char('0')),
                 escaped(lesson.title), note(lesson.average), QString::number(lesson.children),
                 QString::number(lesson.passed), QString::number(lesson.failures)}));
    }
    return page(heading, tableOf({QStringLiteral("N°"), QStringLiteral("Leçon"),
                                  QStringLiteral("Moyenne"), QStringLiteral("Enfants"),
                                  QStringLiteral("Réussie par"), QStringLiteral("Essais manqués")},
                                 rows));
}

} // namespace ClassExport
