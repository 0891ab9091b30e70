// The workshop's class room opening a class's results: 30 children with 200 lines
// each, then 400 children with 999 lines each; the time from the click until the
// table is drawn.
#include "classroom.h"
#include "resultsfile.h"

#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// A Tilvano folder whose results folder holds `children` files of `lines` lines,
// each a lesson tried in turn, every third one under the pass mark.
bool makeClass(const QString &folder, int children, int lines) {
    const QString results = folder + QStringLiteral("/Bilans");
    QDir(results).removeRecursively();
    if (!QDir().mkpath(results)) {
        return false;
    }
    for (int child = 0; child < children; ++child) {
        const QString code =
            QStringLiteral("%1%2").arg(QChar(u'A' + child / 26 % 26)).arg(QChar(u'A' + child % 26));
        QByteArray text = ResultsFile::headerLine().toLatin1() + "\r\n";
        for (int line = 1; line <= lines; ++line) {
            text += QStringLiteral("%1\t2026/11/%2\tLeçon %3\t10\t%4\t%5\r\n")
                        .arg(line, 3, 10, QLatin1Char('0'))
                        .arg(1 + line % 28, 2, 10, QLatin1Char('0'))
                        .arg(line)
                        .arg(line % 3 == 0 ? QStringLiteral("04") : QStringLiteral("00"))
                        .arg(line % 3 == 0 ? QStringLiteral("06,00") : QStringLiteral("10,00"))
                        .toLatin1();
        }
        QFile file(results + u'/' + code + QStringLiteral(".csv"));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            return false;
        }
    }
    return true;
}

double median(QList<double> times) {
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void measure(const QString &folder, int children, int lines, double goalMs) {
    if (!makeClass(folder, children, lines)) {
        std::fprintf(stderr, "Le dossier temporaire ne prend pas les résultats.\n");
        return;
    }
    QList<double> times;
    int rows = 0;
    for (int run = 0; run < 3; ++run) {
        ClassRoom room;
        room.resize(1280, 900);
        // Laid out and drawn once before; then the class is read and drawn (a grab
        // draws every widget at once, as the first frame after the click does).
        room.grab();
        QElapsedTimer timer;
        timer.start();
        room.openFolder(folder);
        room.grab();
        times.append(double(timer.nsecsElapsed()) / 1e6);
        rows = room.table()->model()->rowCount();
    }
    const double shown = median(times);
    std::printf("class room opening %d children of %d lines: %.1f ms (median of 3), goal %.0f "
                "ms: %s\n",
                rows, lines, shown, goalMs, shown <= goalMs ? "met" : "missed");
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    measure(dir.path(), 30, 200, 200);
    measure(dir.path(), 400, 999, 2000);
    return 0;
}
