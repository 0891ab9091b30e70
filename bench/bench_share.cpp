// Sixteen machines recording lessons on one share of a school's file server (a
// Samba server of the benchmark's own on the loopback address, each machine
// through its own SMB client file system): lessons recorded per second, and the
// slowest results line a child waited for. The goal is no wait over 200 ms.
// Each machine records a lesson as soon as the one before is recorded, far faster
// than a class: the waits are those of sixteen writers always at the door.
#include "classrun.h"
#include "sambashare.h"

#include <cstdio>
#include <QCoreApplication>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const QString unavailable = SambaShare::unavailable();
    if (!unavailable.isEmpty()) {
        std::printf("share: not measured, %s\n", qPrintable(unavailable));
        return 0;
    }
    SambaShare share;
    QString error;
    if (!share.start(&error)) {
        std::printf("share: not measured, %s\n", qPrintable(error));
        return 1;
    }
    ClassRun run(QStringLiteral(CLASS_MACHINE), share.serverFolder());
    if (!run.prepare()) {
        std::printf("share: not measured, the shared folder cannot be prepared\n");
        return 1;
    }
    QStringList seen;
    for (int machine = 0; machine < 16; ++machine) {
        seen.append(share.mountForMachine(&error));
        if (seen.last().isEmpty()) {
            std::printf("share: not measured, %s\n", qPrintable(error));
            return 1;
        }
    }
    constexpr int kLessons = 60;
    const ClassReport report = run.run(seen, kLessons, 0, false);
    std::printf("%s\n", qPrintable(report.summary()));
    std::printf("share, 16 writers without a pause, %d lessons each (method: class_machine "
                "processes, each appends its lines through its own smbnetfs client; times from "
                "the lock's first try to the line on the disk): %.0f lessons recorded per "
                "second; slowest append %.1f ms; goal at most 200 ms: %s\n",
                kLessons, double(report.appends) / report.seconds, report.slowestMs,
                report.slowestMs <= 200 && report.lost == 0 ? "met" : "missed");
    return 0;
}
