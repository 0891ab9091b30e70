// Opening the lesson screen on 999 lesson files and a learner file of 10,000
// lines, beside the time to read those files raw.
#include "appelgranules.h"
#include "benchlessons.h"
#include "exerciserunner.h"
#include "textfile.h"
#include "tilvanocontext.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// What the last raw read read, printed so that the read is not left out.
qint64 lastRawBytes = 0;

// The lesson window takes a runner by reference; this one answers no to every name and gives back
// a default Outcome, so no exercise screen can weigh on the time.
class NoScreens : public ExerciseRunner {
public:
    bool knows(const QString &) const override { return false; }
    Outcome run(const QString &, TilvanoContext &) override { return {}; }
};

// The lessons and the results file; false when the folder cannot take them.
bool makeContent(const QString &folder) {
    QDir(folder).mkpath(QStringLiteral("Bilans"));
    if (!BenchLessons::make(folder)) {
        return false;
    }
    QStringList results{QStringLiteral("Num\tDate\tLeçon\tItems\tErreurs\tNote")};
    for (int i = 0; i < 10000; ++i) {
        // The lesson numbers wrap: i = 998 gives 999 and i = 999 gives 001. Over 10,000 lines,
        // lessons 001 to 010 get eleven results each and the others ten.
        results.append(QStringLiteral("%1\t2026/12/13\tLeçon\t12\t01\t09,17")
                           .arg(i % 999 + 1, 3, 10, QLatin1Char('0')));
    }
    return TextFile::write(folder + QStringLiteral("/Bilans/AB.csv"), TextFile::joinLines(results));
}

// The clock covers the folder listing and the opening of each file as well as the reads. The byte
// total goes to lastRawBytes once the clock has been read.
double rawReadMs(const QString &folder) {
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    const QDir lessons(folder + QStringLiteral("/Progressions"));
    for (const QString &name : lessons.entryList(QDir::Files)) {
        QFile file(lessons.filePath(name));
        file.open(QIODevice::ReadOnly);
        bytes += file.readAll().size();
    }
    QFile results(folder + QStringLiteral("/Bilans/AB.csv"));
    results.open(QIODevice::ReadOnly);
    bytes += results.readAll().size();
    const double elapsed = double(timer.nsecsElapsed()) / 1e6;
    lastRawBytes = bytes;
    return elapsed;
}

// Takes a copy, so the caller's list keeps its run order. The list must not be empty; with five
// values the one at index 2 is taken.
double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!makeContent(dir.path())) {
        std::fprintf(stderr, "Le dossier temporaire ne prend pas les leçons.\n");
        return 1;
    }
    QList<double> raw;
    QList<double> screen;
    int entries = 0;
    for (int run = 0; run < 5; ++run) {
        raw.append(rawReadMs(dir.path()));
        // Built before the clock starts, so its cost stays out of the figure, and anew in each
        // run, so that no run finds what an earlier one left in it.
        TilvanoContext context(dir.path());
        context.Fichier_Bilan = QStringLiteral("AB.csv");
        NoScreens runner;
        QElapsedTimer timer;
        timer.start();
        // Construction, show and the events then waiting are all timed. The context and runner are
        // declared before the window, so they are destroyed after it.
        Appel_granules lessons(context, runner);
        lessons.show();
        QCoreApplication::processEvents();
        screen.append(double(timer.nsecsElapsed()) / 1e6);
        entries = lessons.liste_Exos->count();
    }
    std::printf("lesson screen with %d lessons and 10,000 results lines: %.1f ms (median of 5)\n",
                entries, median(screen));
    const double ratio = median(screen) / median(raw);
    std::printf("reading the same %lld bytes raw: %.1f ms\n", static_cast<long long>(lastRawBytes),
                median(raw));
    std::printf("ratio lesson screen / raw read: %.1f, goal 1.5: %s\n", ratio,
                ratio <= 1.5 ? "met" : "missed");
    return 0;
}
