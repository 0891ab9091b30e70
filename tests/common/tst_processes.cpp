/*
 * Checks that a child program is launched and its end reported through a callback while the event
 * loop keeps running. Both tests collect the callback's flag in a list, so the number of calls is
 * checked along with the value: true for a program that ran, false for one that does not exist.
 */
#include "processes.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestProcesses : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void waitsForTheProgramWithTheWindowLive() {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("vosk"));
        QFile script(program);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nsleep 0.6\n");
        script.close();
        // The script needs the execute permission to be started by its path, and it is closed
        // first because a file still open for writing cannot be executed on Linux.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(50);
        QElapsedTimer elapsed;
        elapsed.start();
        ChildProcessLauncher launcher;
        QList<bool> ended;
        qint64 endedAfter = 0;
        launcher.LanceEtAttend(program, [&](bool ran) {
            ended.append(ran);
            endedAfter = elapsed.elapsed();
        });
        // The call returns at once; the program's end comes later, once.
        QVERIFY(elapsed.elapsed() < 300);
        QTRY_COMPARE_WITH_TIMEOUT(ended, QList<bool>{true}, 5000);
        // The script sleeps 600 ms; 50 ms are allowed for differences between the clocks.
        QVERIFY2(endedAfter >= 550, qPrintable(QString::number(endedAfter)));
        // A 50 ms timer can fire about 12 times in 600 ms. Five are enough to show that the wait
        // did not block the events.
        QVERIFY2(ticks >= 5, "events run while the program runs");
        // Leaves time for a second, unwanted callback to show up before the calls are counted.
        QTest::qWait(100);
        QCOMPARE(ended.size(), 1);
    }

    void aMissingProgramEndsAtOnce() {
        QTemporaryDir dir;
        QElapsedTimer elapsed;
        elapsed.start();
        ChildProcessLauncher launcher;
        QList<bool> ended;
        launcher.LanceEtAttend(dir.filePath(QStringLiteral("vosk/vosk.exe")),
                               [&](bool ran) { ended.append(ran); });
        QTRY_COMPARE_WITH_TIMEOUT(ended, QList<bool>{false}, 2000);
        QVERIFY(elapsed.elapsed() < 2000);
    }
};

SUITE_TEST_MAIN(TestProcesses)
#include "tst_processes.moc"
