// The results window and the printout of a record whose title is the longest
// value an exercise file allows (32,767 characters of words): the time to cut it
// into lines and show it, and to print it. The goal is well under 100 ms.
#include "bilanrecapitulatif.h"
#include "desktopsetup.h"
#include "playerstate.h"
#include "recordprinter.h"

#include <cstdio>
#include <QApplication>
#include <QElapsedTimer>
#include <QPdfWriter>
#include <QTemporaryDir>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    DesktopSetup::prepare(app);
    QString title;
    for (int i = 0; title.size() < 32767; ++i) {
        title += QStringLiteral("animaux%1 ").arg(i % 50);
    }
    title.truncate(32767);
    const QString record =
        QStringLiteral("$[A]Lecture - ") + title +
        QStringLiteral("\r\n==================================================\r\n"
                       "Durée : 01:10\r\n$[A]Score : 7/10\r\n");
    PlayerState state;
    QElapsedTimer timer;
    timer.start();
    BilanRecapitulatif window(state, record, QStringLiteral("Pointe les éléments"));
    window.show();
    const double built = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    window.grab();
    const double shown = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    window.grab();
    const double repainted = double(timer.nsecsElapsed()) / 1e6;

    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("bilan.pdf")));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setResolution(300);
    timer.restart();
    const int pages = RecordPrinter::ImprimeBilan(writer, QStringLiteral("Léa"), record, 190);
    const double printed = double(timer.nsecsElapsed()) / 1e6;
    std::printf("title of %lld characters: window built %.1f ms, first drawn %.1f ms, "
                "drawn again %.1f ms, printed on %d pages %.1f ms; goal under 100 ms: %s\n",
                static_cast<long long>(title.size()), built, shown, repainted, pages, printed,
                shown < 100 && repainted < 100 && printed < 100 ? "met" : "missed");
    return 0;
}
