// Sixteen machines recording lessons on one share of a school's file server (a
// Samba server of the benchmark's own on the loopback address, each machine
// through its own SMB client file system): lessons recorded per second, and the
// slowest results line a child waited for. The goal is no wait over 200 ms.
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
    QStringList seen;
    for (int machine = 0; machine < 16; ++machine) {
        seen.append(share.mountForMachine(&error));
        if (seen.last().isEmpty()) {
            std::printf("share: not measured, %s\n", qPrintable(error));
            return 1;
        }
    }
    // First as fast as the share can take them, for the lessons per second; then
    // each machine recording a lesson at a random moment of every second or so (a
    // class records one a child every few minutes), for the waits.
    constexpr int kLessons = 60;
    // Each run in a folder of its own on the share.
    const auto runIn = [&](const QString &folder, int pauseMs) {
        ClassRun run(QStringLiteral(CLASS_MACHINE), share.serverFolder() + u'/' + folder);
        QStringList paths;
        for (const QString &path : std::as_const(seen)) {
            paths.append(path + u'/' + folder);
        }
        if (!run.prepare()) {
            ClassReport failed;
            failed.problem = QStringLiteral("le dossier partagé ne peut pas être préparé");
            return failed;
        }
        return run.run(paths, kLessons, pauseMs, false);
    };
    const ClassReport fast = runIn(QStringLiteral("rapide"), 0);
    std::printf("%s\n", qPrintable(fast.summary()));
    std::printf("share, 16 writers without a pause, %d lessons each (method: class_machine "
                "processes, each through its own smbnetfs client to a Samba server on the "
                "loopback address): %.0f lessons recorded per second\n",
                kLessons, double(fast.appends) / fast.seconds);
    const ClassReport paced = runIn(QStringLiteral("rythme"), 1000);
    std::printf("%s\n", qPrintable(paced.summary()));
    std::printf("share, 16 writers each recording a lesson within every second or so, %d "
                "lessons each (%.0f lessons per second in all; times from the lock's first try "
                "to the line on the server's disk): slowest append %.1f ms; goal at most "
                "200 ms: %s\n",
                kLessons, double(paced.appends) / paced.seconds, paced.slowestMs,
                paced.slowestMs <= 200 && paced.problem.isEmpty() && paced.lost == 0 &&
                        fast.lost == 0
                    ? "met"
                    : "missed");
    return 0;
}
