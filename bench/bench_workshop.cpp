// The workshop's lesson room opening a folder of 999 lessons: the time until
// their list is shown.
#include "benchlessons.h"
#include "hyphenpatterns.h"
#include "lessonroom.h"
#include "screenregistry.h"
#include "screentable.h"
#include "syllableproposer.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTreeWidget>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!BenchLessons::make(dir.path())) {
        std::fprintf(stderr, "Le dossier temporaire ne prend pas les leçons.\n");
        return 1;
    }
    ScreenTable screens;
    registerExerciseScreens(screens);
    const HyphenPatterns patterns;
    const SyllableProposer proposer(patterns);
    QList<double> times;
    int shown = 0;
    for (int run = 0; run < 5; ++run) {
        LessonRoom room(screens, proposer);
        room.resize(1280, 900);
        // Laid out and drawn once before; then the list is read and drawn whole (a
        // grab draws every widget at once, as the first frame after the click does).
        room.grab();
        QElapsedTimer timer;
        timer.start();
        room.openFolder(dir.path());
        room.grab();
        times.append(double(timer.nsecsElapsed()) / 1e6);
        shown = room.findChild<QTreeWidget *>()->topLevelItemCount();
    }
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    std::printf(
        "lesson room opening a folder of %d lessons: %.1f ms (median of 5), goal 300 ms: %s\n",
        shown, median, median <= 300 ? "met" : "missed");
    return 0;
}
