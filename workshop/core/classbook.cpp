/*
 * Gathers the children's results files into one record a child, then sums these up by lesson for
 * the whole class. Each file is read in its own order, and that order decides which try counts as
 * the last.
 */
#include "classbook.h"

#include <QDir>
#include <QHash>

namespace ClassBook {

Child readChild(const QString &code, const QString &path) {
    Child child;
    child.code = code;
    child.lines = ResultsFile::readLines(path);
    for (const ResultsFile::Line &line : std::as_const(child.lines)) {
        // A damaged line is counted and stays in child.lines, but no lesson total includes it.
        if (!line.whole) {
            ++child.damaged;
            continue;
        }
        // The first line of a lesson creates its entry. Later ones overwrite title, note and date,
        // while tries and failures add up.
        Lesson &lesson = child.lessons[line.number];
        lesson.title = line.title;
        ++lesson.tries;
        lesson.failures += line.note < kPassMark ? 1 : 0;
        lesson.lastNote = line.note;
        lesson.lastDate = line.date;
        child.lastActivity = std::max(child.lastActivity, line.date);
    }
    return child;
}

QList<Child> read(const QString &resultsFolder) {
    QList<Child> children;
    const QDir folder(resultsFolder);
    const QStringList files =
        folder.entryList({QStringLiteral("??.csv")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        children.append(readChild(file.left(2), folder.filePath(file)));
    }
    return children;
}

QList<LessonSummary> lessons(const QList<Child> &children) {
    QMap<int, LessonSummary> byNumber;
    for (const Child &child : children) {
        for (auto lesson = child.lessons.cbegin(); lesson != child.lessons.cend(); ++lesson) {
            LessonSummary &summary = byNumber[lesson.key()];
            summary.number = lesson.key();
            summary.title = lesson->title;
            // Holds a sum until the division below: last notes of 10 and 14 make 24, then 12. An
            // entry exists only once a child is counted in it, so the divisor is at least 1.
            summary.average += lesson->lastNote;
            ++summary.children;
            summary.passed += lesson->passed() ? 1 : 0;
            summary.failures += lesson->failures;
        }
    }
    QList<LessonSummary> summaries;
    for (LessonSummary summary : std::as_const(byNumber)) {
        summary.average /= summary.children;
        summaries.append(summary);
    }
    // The map gave the lessons by number, and the stable sort keeps that order among equal
    // failures.
    std::stable_sort(
        summaries.begin(), summaries.end(),
        [](const LessonSummary &a, const LessonSummary &b) { return a.failures > b.failures; });
    return summaries;
}

} // namespace ClassBook
