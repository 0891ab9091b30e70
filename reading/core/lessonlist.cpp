/*
 * Builds the lesson list by joining the lesson files of a folder with the notes in a learner's
 * results file. RemplitLecons takes the title from each file's first line and packs number, title
 * and note into one text of fixed layout. arrivalSelection and isPassed later read the note back
 * from the end of that text, so entryText and noteOf must change together.
 */
#include "lessonlist.h"

#include "resultsfile.h"
#include "textfile.h"

#include <algorithm>
#include <QDir>
#include <QFile>

namespace {

constexpr int kTitleWidth = 28;

QString firstLineOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {};
    }
    // One line is enough: the title line of a lesson, read whole so that a UTF-8
    // letter is never cut in two.
    constexpr qint64 kTitleBlock = 512;
    QByteArray head = file.read(kTitleBlock);
    // Either line ending stops the title. With neither in a full block, the rest of the line is
    // read as well; a shorter block is already the whole file.
    const auto end =
        std::find_if(head.begin(), head.end(), [](char c) { return c == '\n' || c == '\r'; });
    if (end != head.end()) {
        head.truncate(end - head.begin());
    } else if (head.size() == kTitleBlock) {
        head += file.readLine();
    }
    const QStringList lines = TextFile::splitLines(TextFile::decode(head));
    return lines.isEmpty() ? QString() : lines.first();
}

// Without a note the entry text ends in a blank, so the five characters returned hold that blank
// and readsAsNumber refuses them.
QString noteOf(const QString &entryText) {
    return entryText.size() >= 5 ? entryText.right(5) : QString();
}

} // namespace

namespace LessonList {

QStringList lessonFiles(const QString &folder) {
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    QStringList matching;
    for (const QString &file : files) {
        if (file.startsWith(QLatin1String("LEC_"), Qt::CaseInsensitive) &&
            file.endsWith(QLatin1String(".TXT"), Qt::CaseInsensitive)) {
            matching.append(file);
        }
    }
    return matching;
}

QString titleOf(const QString &firstLine) {
    return firstLine.mid(5).trimmed();
}

QString columnTitle(const QString &title) {
    if (title.size() <= kTitleWidth) {
        return title;
    }
    // Cut after the last whole word that leaves room for the ellipsis; a first word
    // longer than the column is cut in it.
    const QString head = title.left(kTitleWidth - 1);
    // When the 28th character is a blank, the first 27 end on a whole word and all stay. Otherwise
    // the cut is at the last blank among them, and -1 means there is none.
    const qsizetype blank =
        title.at(kTitleWidth - 1) == u' ' ? head.size() : head.lastIndexOf(u' ');
    const QString kept = blank > 0 ? head.left(blank).trimmed() : head;
    return kept + QStringLiteral("…");
}

QString entryText(const QString &fileName, const QString &firstLine, const QString &note) {
    // A title too long for its column is cut, so that the notes stay in line.
    return fileName.mid(4, 3) + u' ' +
           columnTitle(titleOf(firstLine)).leftJustified(kTitleWidth, u'.') + u' ' + note;
}

QList<Entry> RemplitLecons(const QString &folder, const QString &learnerFile) {
    const QHash<QString, QString> notes = ResultsFile::lastNotes(learnerFile);
    QList<Entry> entries;
    const QStringList files = lessonFiles(folder);
    for (int i = 0; i < files.size(); ++i) {
        const QString firstLine = firstLineOf(QDir(folder).filePath(files.at(i)));
        if (firstLine.isEmpty()) {
            continue;
        }
        // The position counts skipped files too, so it can differ from the index in entries. Notes
        // are looked up by the three characters after "LEC_", while EcritBilan writes position +
        // 1: LEC_003.TXT finds its own note when it is at position 2.
        entries.append({files.at(i), i,
                        entryText(files.at(i), firstLine, notes.value(files.at(i).mid(4, 3))),
                        titleOf(firstLine)});
    }
    return entries;
}

QString DerniereNote(const QString &learnerFile, const QString &lessonFileName) {
    return ResultsFile::lastNotes(learnerFile).value(lessonFileName.mid(4, 3));
}

int arrivalSelection(const QList<Entry> &entries, const QLocale &locale) {
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (ResultsFile::readsAsNumber(noteOf(entries.at(i).text), locale)) {
            return static_cast<int>(i);
        }
    }
    return entries.isEmpty() ? -1 : 0;
}

bool isPassed(const QString &entryText, const QLocale &locale) {
    const QString note = noteOf(entryText);
    // leadingValue stops at a comma, which does not matter against a whole number: "08,57" gives 8
    // and fails, "09,17" gives 9 and passes.
    return ResultsFile::readsAsNumber(note, locale) && ResultsFile::leadingValue(note) >= 9;
}

} // namespace LessonList
