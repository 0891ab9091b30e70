// One machine of a simulated class: it writes what Tilvano and the players write to
// the school's shared folder, through their own routines, as fast as a busy class
// would, and keeps a journal of what it is about to write and what it wrote in its
// own folder, for the test to compare with what the shared folder holds.
//
//   class_machine <shared folder> <machine name> <journal> <lessons> <pause ms>
//                 <codes,...> <new codes,...>
//
// Run as root it gives itself the machine's name (its own host name), which the
// locks beside the shared files record.

#include "learnerlist.h"
#include "resultsfile.h"

#include <algorithm>
#include <fcntl.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <sched.h>
#include <unistd.h>

namespace {

// Journal lines, each written whole by one call, so that a kill never cuts one.
class Journal {
public:
    explicit Journal(const QString &path)
        : descriptor_(::open(QFile::encodeName(path).constData(),
                             O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
    ~Journal() { ::close(descriptor_); }
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;
    bool isOpen() const { return descriptor_ >= 0; }
    void write(const QString &line) const {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (::write(descriptor_, bytes.constData(), std::size_t(bytes.size())) != bytes.size()) {
            std::fprintf(stderr, "journal incomplet\n");
        }
    }

private:
    int descriptor_;
};

bool takeMachineName(const QString &name) {
    const QByteArray bytes = name.toUtf8();
    return ::unshare(CLONE_NEWUTS) == 0 && ::sethostname(bytes.constData(), bytes.size()) == 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 8) {
        std::fprintf(stderr, "usage : class_machine <dossier> <poste> <journal> <leçons> "
                             "<pause ms> <codes> <nouveaux codes>\n");
        return 2;
    }
    const QString shared = arguments.at(1);
    const QString machine = arguments.at(2);
    const Journal journal(arguments.at(3));
    const int lessons = arguments.at(4).toInt();
    const int pause = arguments.at(5).toInt();
    const QStringList codes = arguments.at(6).split(u',');
    QStringList newCodes = arguments.at(7).split(u',', Qt::SkipEmptyParts);
    if (!journal.isOpen() || !takeMachineName(machine)) {
        std::fprintf(stderr, "%s : journal ou nom du poste impossible\n", qPrintable(machine));
        return 3;
    }
    QRandomGenerator random(quint32(qHash(machine)));
    const QLocale french(QLocale::French, QLocale::France);
    const QString results = shared + QStringLiteral("/Bilans/");
    const QString learners = shared + QStringLiteral("/ZTR_ELV.TXT");

    // Children of several machines choose a new code at once: one of them gets it.
    std::shuffle(newCodes.begin(), newCodes.end(), random);
    for (const QString &code : std::as_const(newCodes)) {
        journal.write(QStringLiteral("C? ") + code);
        if (ResultsFile::create(results + code + QStringLiteral(".csv"))) {
            journal.write(QStringLiteral("C ") + code);
        }
    }
    for (int lesson = 1; lesson <= lessons; ++lesson) {
        const QString code = codes.at(random.bounded(int(codes.size())));
        const QString title = QStringLiteral("%1 leçon %2").arg(machine).arg(lesson);
        const int items = 8 + random.bounded(8);
        const int errors = random.bounded(items);
        const QString text =
            u'\t' + ResultsFile::formatDate(QDate::currentDate(), french) + u'\t' + title + u'\t' +
            ResultsFile::formatCount(items) + u'\t' + ResultsFile::formatCount(errors) + u'\t' +
            ResultsFile::formatNote(float(items - errors) * 10.0F / float(items), french);
        journal.write(QStringLiteral("T %1 %2").arg(code, title));
        QElapsedTimer took;
        took.start();
        const bool written =
            ResultsFile::EcritBilan(results + code + QStringLiteral(".csv"), lesson % 50, text);
        journal.write(QStringLiteral("%1 %2 %3 %4")
                          .arg(written ? QStringLiteral("W") : QStringLiteral("F"), code, title)
                          .arg(took.nsecsElapsed() / 1000));
        if (lesson % 10 == 0) {
            // A name window stays open a moment while a child types a name.
            const QStringList opened = LearnerList::read(learners);
            QThread::msleep(random.bounded(pause + 1));
            const QString name = QStringLiteral("Enfant %1 %2").arg(machine).arg(lesson / 10);
            journal.write(QStringLiteral("N? ") + name);
            if (LearnerList::save(learners, opened, opened + QStringList{name}) !=
                LearnerList::Saved::Failed) {
                journal.write(QStringLiteral("N ") + name);
            }
        }
        QThread::msleep(random.bounded(pause + 1));
    }
    return 0;
}
