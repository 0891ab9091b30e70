// Time to build and show each kind of exercise screen from a line of the demo
// course, with its real pictures and sounds, at the scale of a 1920 x 1080 screen:
// the median of several builds for every lesson code, beside the goal of one frame
// at 60 Hz.
#include "desktopsetup.h"
#include "lessonline.h"
#include "lessonlist.h"
#include "residentmemory.h"
#include "screengoals.h"
#include "screenregistry.h"
#include "screenstage.h"
#include "screentable.h"
#include "services.h"
#include "tilvanocontext.h"
#include "twipsstage.h"
#include "wordhelpers.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>

namespace {

constexpr int kRuns = 15;

struct Sample {
    QString instruction;
    QString line;
};

// Every exercise line of the demo lessons, with the instruction before it.
QList<std::pair<QString, Sample>> demoLines(const TilvanoContext &context,
                                            const ScreenTable &table) {
    QList<std::pair<QString, Sample>> lines;
    const QString folder = context.folders.Chemin_Progressions;
    for (const QString &name : LessonList::lessonFiles(folder)) {
        QString instruction;
        for (const QString &line : ChargeLignes(folder + name)) {
            const QString code = LessonLine(line).code;
            if (code == QLatin1String("mi")) {
                instruction = line;
            } else if (table.knows(code)) {
                lines.append({code, {instruction, line}});
            }
        }
    }
    return lines;
}

// The first demo line of each code.
QMap<QString, Sample> samples(const QList<std::pair<QString, Sample>> &lines) {
    QMap<QString, Sample> found;
    for (const auto &[code, sample] : lines) {
        if (!found.contains(code)) {
            found.insert(code, sample);
        }
    }
    return found;
}

struct Times {
    double first = 0; // the screen's pictures and sounds read for the first time
    double median = 0;
};

// The line's screen built and shown in the stage: ms from the call to its first
// frame. The benchmark itself lets the frame be drawn; no child clicks meanwhile.
double showOnce(const ScreenTable &table, ScreenStage &stage, TilvanoContext &context,
                const QString &code, const Sample &sample) {
    context.currentInstructionLine = sample.instruction;
    context.currentExerciseLine = sample.line;
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<QDialog> screen = table.build(code, context);
    stage.show(*screen);
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

Times measure(const ScreenTable &table, ScreenStage &stage, TilvanoContext &context,
              const QString &code, const Sample &sample) {
    QList<double> times;
    for (int i = 0; i < kRuns; ++i) {
        times.append(showOnce(table, stage, context, code, sample));
    }
    const double first = times.first();
    std::sort(times.begin(), times.end());
    return {first, times.at(times.size() / 2)};
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    TwipsStage::setProgramScale(TwipsStage::fitScale(QSize(13755, 9420), QSize(1920, 1080)));
    TilvanoContext context(QStringLiteral(DEMO_DIR));
    ScreenTable table;
    registerExerciseScreens(table);
    const QList<std::pair<QString, Sample>> all = demoLines(context, table);
    const QMap<QString, Sample> lines = samples(all);
    // As in Tilvano, the sound output is open and the screens' fonts are loaded
    // before a lesson starts: a screen of words without files is built once.
    Services::sound();
    ScreenStage stage;
    measure(table, stage, context, QStringLiteral("e1"),
            {QStringLiteral("mi   Consigne."), QStringLiteral("e1   xy zw |  | h")});
    std::printf("exercise screens built and shown in the screens' window from a demo line at "
                "1920 x 1080, from the call to the first frame: the first build of each code, then "
                "the median of "
                "%d builds; the first build measured is the run's first screen (the fonts are "
                "loaded as Tilvano loads them before a lesson):\n",
                kRuns);
    QList<double> run;
    for (auto sample = lines.cbegin(); sample != lines.cend(); ++sample) {
        const Times times = measure(table, stage, context, sample.key(), sample.value());
        run << times.first << times.median;
        std::printf("  %-4s first %7.2f ms  median %7.2f ms  %s\n", qPrintable(sample.key()),
                    times.first, times.median, qPrintable(sample.value().line));
    }
    ScreenGoals::report(run);
    // The whole demo course, every line's screen built and shown once, as a child
    // who works through every lesson would meet them.
    for (const auto &[code, sample] : all) {
        showOnce(table, stage, context, code, sample);
    }
    // The course is over: the stage hides and the memory the screens freed goes back.
    stage.screensOver();
    const ResidentMemory memory = residentMemory();
    std::printf("resident memory after the %lld exercise lines of the demo course: %.1f MB (its "
                "data %.1f MB, the program and libraries %.1f MB), goal 60 MB: %s\n",
                static_cast<long long>(all.size()), memory.total, memory.data, memory.files,
                memory.total <= 60 ? "met" : "missed");
    // Each screen again as the first of a lesson: the stage shown again with its own
    // buffer, what the screen needs besides taken from memory given back.
    double slowest = 0;
    QString slowestCode;
    for (auto sample = lines.cbegin(); sample != lines.cend(); ++sample) {
        stage.screensOver();
        const double shown = showOnce(table, stage, context, sample.key(), sample.value());
        if (shown > slowest) {
            slowest = shown;
            slowestCode = sample.key();
        }
    }
    std::printf("the first screen of a lesson, each code once, after the memory went back: "
                "slowest %.1f ms (%s), goal 16 ms: %s\n",
                slowest, qPrintable(slowestCode), slowest <= 16 ? "met" : "missed");
    Services::shutDown();
    return 0;
}
