// A learner's results file: any file read for the notes of the lesson list, for the
// last note that opens the companion game, then a lesson's results line appended.
#include "lessonlist.h"
#include "resultsfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// A lessons folder of three lessons, made once.
QString lessonsFolder() {
    static QTemporaryDir folder;
    static const bool made = [] {
        for (const char *name : {"LEC_001.TXT", "LEC_002.TXT", "LEC_010.TXT"}) {
            QFile lesson(QDir(folder.path()).filePath(QLatin1String(name)));
            if (!lesson.open(QIODevice::WriteOnly)) {
                std::abort();
            }
            lesson.write("ti   Les sons\r\ne1   cha peau\r\n");
        }
        return true;
    }();
    Q_UNUSED(made);
    return folder.path() + u'/';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir results;
    const QString learner = results.filePath(QStringLiteral("AB.csv"));
    QFile file(learner);
    if (!file.open(QIODevice::WriteOnly)) {
        std::abort();
    }
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();
    const QLocale french(QLocale::French, QLocale::France);
    const QList<LessonList::Entry> entries = LessonList::RemplitLecons(lessonsFolder(), learner);
    LessonList::arrivalSelection(entries, french);
    for (const LessonList::Entry &entry : entries) {
        LessonList::isPassed(entry.text, french);
    }
    ResultsFile::DerniereNoteSuffit(learner);
    const QString line = QStringLiteral("\t13/12/2026\tLes sons\t05\t01\t08,00");
    if (!ResultsFile::EcritBilan(learner, 1, line) || !file.open(QIODevice::ReadOnly) ||
        !file.readAll().endsWith("002\t13/12/2026\tLes sons\t05\t01\t08,00\r\n")) {
        std::abort(); // a results line is always written whole at the end
    }
    return 0;
}
