#pragma once

#include <QString>

// Starts a program and waits for its end.
class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program (a full path, no arguments) and returns when it has
    // ended; the program's windows stay live meanwhile. Returns at once, silently,
    // when the program cannot be started. True when it ran.
    virtual bool LanceEtAttend(const QString &program) = 0;
};

class ChildProcessLauncher : public ProcessLauncher {
public:
    bool LanceEtAttend(const QString &program) override;
};
