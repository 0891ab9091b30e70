#pragma once

#include <functional>
#include <QString>
#include <QStringList>

// Starts a program and tells when it has ended.
class ProcessLauncher {
public:
    // Called once: true when the program ran to its end, false when it could not
    // be started.
    using Ended = std::function<void(bool ran)>;

    virtual ~ProcessLauncher() = default;
    // Starts the program (a full path, no arguments) and returns at once: the
    // caller's windows stay live, and `ended` comes when the program has ended.
    void LanceEtAttend(const QString &program, Ended ended) { run(program, {}, std::move(ended)); }
    // The same with the program's arguments, each passed as it is (no shell).
    virtual void run(const QString &program, const QStringList &arguments, Ended ended) = 0;
};

class ChildProcessLauncher : public ProcessLauncher {
public:
    void run(const QString &program, const QStringList &arguments, Ended ended) override;
};
