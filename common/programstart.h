#pragma once

#include <memory>
#include <QString>

class QApplication;
class SingleInstance;

// What a program of the suite does first: it prints its help and stops when the
// command line asks for it (no display needed), makes its application with the
// desktop's set-up (the design's fonts, Qt's dialogs in French), and stops at once
// when it already runs for this user.
class ProgramStart {
public:
    ProgramStart(int &argc, char *argv[], const QString &help, const QString &instanceName);
    ~ProgramStart();
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    // False when the program ends at once: its help was printed, or it already runs.
    bool goesOn() const { return instance_ != nullptr; }

private:
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<SingleInstance> instance_;
};
