/*
 * Runs a program asynchronously through a process object that has no parent and frees itself once
 * the outcome is reported through the callback.
 */
#include "processes.h"

#include <QProcess>

void ChildProcessLauncher::run(const QString &program, const QStringList &arguments, Ended ended) {
    auto *process = new QProcess;
    process->setProgram(program);
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::finished, process, [process, ended] {
        // Deletion waits for the event loop, because the object is still emitting this signal.
        process->deleteLater();
        ended(true);
    });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, ended](QProcess::ProcessError error) {
                         // A program that started ends through `finished`.
                         if (error == QProcess::FailedToStart) {
                             process->deleteLater();
                             ended(false);
                         }
                     });
    process->start();
}
