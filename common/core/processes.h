#pragma once

#include <functional>
#include <QString>

// Starts a program and tells when it has ended.
class ProcessLauncher {
public:
    // Called once: true when the program ran to its end, false when it could not
    // be started.
    using Ended = std::function<void(bool ran)>;

    virtual ~ProcessLauncher() = default;
    // Starts the program (a full path, no arguments) and returns at once: the
    // caller's windows stay live, and `ended` comes when the program has ended.
    virtual void LanceEtAttend(const QString &program, Ended ended) = 0;
};

class ChildProcessLauncher : public ProcessLauncher {
public:
    void LanceEtAttend(const QString &program, Ended ended) override;
};
