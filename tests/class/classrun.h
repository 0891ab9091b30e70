#pragma once

#include <memory>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

class QProcess;

// What a class left on its shared folder, compared with what each machine's
// journal says it wrote.
struct ClassReport {
    int machines = 0;
    int killed = 0;
    int lines = 0;     // whole results lines in the files
    int lost = 0;      // reported written, not there once
    int torn = 0;      // lines that are not whole
    int doubled = 0;   // lines there more than once
    int strays = 0;    // lines that no machine wrote or was writing
    int failures = 0;  // appends that answered false
    int names = 0;     // names in the learner list
    int namesLost = 0; // reported saved, not there once
    int namesTwice = 0;
    int codesTwice = 0;   // new codes created by more than one machine
    int appends = 0;      // appends reported written
    double slowestMs = 0; // the slowest of them
    double medianMs = 0;
    double p99Ms = 0;   // 99 in 100 appends took at most this
    double seconds = 0; // the class's run, from the first start to the last end
    QString problem;    // a machine that did not run as it should, or a file missing

    // One line that says it all, in French.
    QString summary() const;
};

// A class of simulated machines (class_machine processes, each with its own home,
// temporary folder and host name) on one shared folder, which each machine may see
// at its own path (its own client of a file server).
class ClassRun {
public:
    // `server`: the shared folder itself, where the results are checked.
    ClassRun(const QString &machineProgram, const QString &server);
    ~ClassRun();
    ClassRun(const ClassRun &) = delete;
    ClassRun &operator=(const ClassRun &) = delete;

    // The folder as a child's first start would find it: the learners' files.
    bool prepare() const;
    // Runs one machine per path in `seen`, each writing `lessons` lessons with
    // pauses of up to `pauseMs`; when `kills`, three of them are killed midway.
    ClassReport run(const QStringList &seen, int lessons, int pauseMs, bool kills);

private:
    struct Machine;
    void check(const std::vector<Machine> &machines, ClassReport &report) const;

    QString program_;
    QString server_;
    QTemporaryDir homes_;
};
