// Time to build and show each exercise screen from its lesson line.
#include "desktopsetup.h"
#include "e1_nb_syllabes.h"
#include "e2_entends.h"
#include "e4_commence_fini.h"
#include "e5_montrer.h"
#include "tilvanocontext.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

namespace {

double medianMs(const std::function<void()> &build, int runs) {
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        build();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

template <typename Screen>
std::function<void()> builder(TilvanoContext &context, const QString &line) {
    return [&context, line] {
        context.currentExerciseLine = line;
        Screen screen(context, nullptr);
        screen.show();
        QCoreApplication::processEvents();
    };
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("bases"));
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    for (const char *stem : {"chapeau", "chat", "lapin", "chaise", "lechatboitdulait"}) {
        picture.save(dir.path() + QStringLiteral("/bases/%1.jpg").arg(QLatin1String(stem)), "JPG");
    }
    TilvanoContext context(dir.path());
    context.currentInstructionLine = QStringLiteral("mi   Consigne.");
    constexpr int kRuns = 15;
    const struct {
        const char *name;
        std::function<void()> build;
    } screens[] = {
        {"E1_nb_syllabes   (e1)",
         builder<E1_nb_syllabes>(context, QStringLiteral("e1   cha peau"))},
        {"E2_entends       (e2)", builder<E2_entends>(context, QStringLiteral("e2   [chat"))},
        {"E4_commence_fini (e4)",
         builder<E4_commence_fini>(context, QStringLiteral("e4   [chat] lapin [chaise]"))},
        {"E5_montrer       (e5)",
         builder<E5_montrer>(context, QStringLiteral("e5   le [chat] boit du lait"))},
    };
    std::printf("build and show from the lesson line, median of %d:\n", kRuns);
    for (const auto &screen : screens) {
        std::printf("  %s %6.2f ms\n", screen.name, medianMs(screen.build, kRuns));
    }
    return 0;
}
