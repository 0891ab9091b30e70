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
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(50);
        QElapsedTimer elapsed;
        elapsed.start();
        ChildProcessLauncher launcher;
        QVERIFY(launcher.LanceEtAttend(program));
        QVERIFY2(elapsed.elapsed() >= 550, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY2(ticks >= 5, "events run while the program runs");
    }

    void missingProgramReturnsAtOnce() {
        QTemporaryDir dir;
        QElapsedTimer elapsed;
        elapsed.start();
        ChildProcessLauncher launcher;
        QVERIFY(!launcher.LanceEtAttend(dir.filePath(QStringLiteral("vosk/vosk.exe"))));
        QVERIFY(elapsed.elapsed() < 2000);
    }
};

SUITE_TEST_MAIN(TestProcesses)
#include "tst_processes.moc"
