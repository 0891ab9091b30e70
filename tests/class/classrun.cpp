/*
 * Runs a simulated class against one shared folder and counts what went wrong. It creates the
 * common result files, starts one child process per machine, kills some of them partway, then
 * compares the journals with the shared files. A journal holds a question before each write and an
 * answer after it, so a line missing from the files can be told from one that was never finished.
 * Preparation comes before the run, and the comparison starts only once no child is left running,
 * when neither journals nor results still change.
 */
#include "classrun.h"

#include "learnerlist.h"
#include "resultsfile.h"
#include "textfile.h"

#include <algorithm>
#include <csignal>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

const QStringList kCodes{"AB", "CD", "EF", "GH"};
// Codes that children of several machines choose at once.
const QStringList kNewCodes{"N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8"};

// What a journal says a machine wrote, and what it was writing when it stopped.
struct Journal {
    QSet<QString> written; // "CODE title" of each line reported written
    QSet<QString> names;
    QSet<QString> codes;
    QString unfinished; // the last "T", "N?" or "C?" with no answer
    QList<qint64> appendMicros;
    int failures = 0;
};

// Replays a journal in order. A question is held in unfinished until the next answer clears it or
// the next question replaces it; a refused code or name gets no answer, so being replaced is
// normal.
Journal readJournal(const QString &path) {
    Journal journal;
    for (const QString &line : TextFile::readLines(path)) {
        const QString kind = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1);
        if (kind == u"T" || kind == u"N?" || kind == u"C?") {
            journal.unfinished = line;
            continue;
        }
        journal.unfinished.clear();
        // The title has spaces of its own, so only the last space separates the duration: "W AB
        // poste03 leçon 12 840" gives "AB poste03 leçon 12" and 840 microseconds.
        const qsizetype lastSpace = rest.lastIndexOf(u' ');
        if (kind == u"W") {
            journal.written.insert(rest.left(lastSpace));
            journal.appendMicros.append(rest.mid(lastSpace + 1).toLongLong());
        } else if (kind == u"F") {
            ++journal.failures;
        } else if (kind == u"N") {
            journal.names.insert(rest);
        } else if (kind == u"C") {
            journal.codes.insert(rest);
        }
    }
    return journal;
}

// Gives 0 while the file cannot be opened, as before the child has created its journal, so a kill
// target is not reached early.
int lineCount(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

} // namespace

// Can be moved but not copied, because of the unique_ptr; the QProcess keeps its address when the
// vector grows.
struct ClassRun::Machine {
    QString name;
    QString journal;
    std::unique_ptr<QProcess> process;
    int killAfter = 0; // journal lines; 0: never killed
    bool killed = false;
};

// Each arg() fills the lowest-numbered marker left, so the calls follow the numbers, not the
// sentence: slowestMs goes to %14 although %15 to %17 come before it in the text. The problem goes
// last, so that a % in it is not taken for a marker.
QString ClassReport::summary() const {
    return QStringLiteral(
               "%1 postes (%2 arrêtés net) en %3 s : %4 lignes de résultats, %5 "
               "perdues, %6 déchirées, %7 en double, %8 inconnues, %9 écritures "
               "refusées ; %10 noms, %11 perdus, %12 en double ; %13 codes pris deux "
               "fois ; écritures : %15, médiane %16 ms, 99 sur 100 en %17 ms au plus, la plus "
               "lente %14 ms%18")
        .arg(machines)
        .arg(killed)
        .arg(seconds, 0, 'f', 1)
        .arg(lines)
        .arg(lost)
        .arg(torn)
        .arg(doubled)
        .arg(strays)
        .arg(failures)
        .arg(names)
        .arg(namesLost)
        .arg(namesTwice)
        .arg(codesTwice)
        .arg(slowestMs, 0, 'f', 1)
        .arg(appends)
        .arg(medianMs, 0, 'f', 1)
        .arg(p99Ms, 0, 'f', 1)
        .arg(problem.isEmpty() ? QString() : QStringLiteral(" ; ") + problem);
}

ClassRun::ClassRun(const QString &machineProgram, const QString &server)
    : program_(machineProgram), server_(server) {}

ClassRun::~ClassRun() = default;

// Creates only the common codes. The files of kNewCodes are left out because the machines compete
// to create them.
bool ClassRun::prepare() const {
    if (!QDir().mkpath(server_ + QStringLiteral("/Bilans"))) {
        return false;
    }
    return std::all_of(kCodes.begin(), kCodes.end(), [this](const QString &code) {
        return ResultsFile::create(server_ + QStringLiteral("/Bilans/") + code +
                                   QStringLiteral(".csv"));
    });
}

// Each entry of seen is the path by which one machine reaches the shared folder, so its size sets
// the number of machines; the check reads through server_ instead.
ClassReport ClassRun::run(const QStringList &seen, int lessons, int pauseMs, bool kills) {
    std::vector<Machine> machines;
    QElapsedTimer running;
    running.start();
    for (int i = 0; i < int(seen.size()); ++i) {
        Machine machine;
        machine.name = QStringLiteral("poste%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        const QString home = homes_.filePath(machine.name);
        QDir().mkpath(home + QStringLiteral("/tmp"));
        QFile::setPermissions(home + QStringLiteral("/tmp"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        machine.journal = home + QStringLiteral("/journal.txt");
        // Machines append to their journal, so lines left from an earlier run would count towards
        // the kill target and the results.
        QFile::remove(machine.journal);
        // One machine in four stops dead somewhere in its run, each at another time.
        if (kills && i % 4 == 2) {
            // With 8 machines and 300 lessons, machine 2 stops at 100 + 75 = 175 lines and machine
            // 6 at 100 + 225 = 325. A lesson writes at least two lines, so the target falls before
            // the end of the run.
            machine.killAfter = lessons / 3 + i * lessons / int(seen.size());
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("TMPDIR"), home + QStringLiteral("/tmp"));
        machine.process = std::make_unique<QProcess>();
        machine.process->setProcessEnvironment(environment);
        machine.process->setProcessChannelMode(QProcess::ForwardedChannels);
        machine.process->start(program_,
                               {seen.at(i), machine.name, machine.journal, QString::number(lessons),
                                QString::number(pauseMs), kCodes.join(u','), kNewCodes.join(u',')});
        machines.push_back(std::move(machine));
    }
    const auto anyRunning = [&machines] {
        return std::any_of(machines.begin(), machines.end(), [](const Machine &machine) {
            return machine.process->state() != QProcess::NotRunning;
        });
    };
    while (anyRunning() && running.elapsed() < 15 * 60 * 1000) {
        for (Machine &machine : machines) {
            // The Running test matters: processId() is 0 for a process that is not running, and
            // kill() with 0 would signal the test's own process group. SIGKILL leaves the machine
            // no chance to clean up.
            if (machine.killAfter > 0 && !machine.killed &&
                machine.process->state() == QProcess::Running &&
                lineCount(machine.journal) >= machine.killAfter) {
                ::kill(pid_t(machine.process->processId()), SIGKILL);
                machine.killed = true;
            }
            // Paces the polling and lets QProcess notice starts and exits, since no event loop
            // runs here; without it state() would not change.
            machine.process->waitForFinished(5);
        }
    }
    ClassReport report;
    report.seconds = double(running.elapsed()) / 1000.0;
    report.machines = int(machines.size());
    for (Machine &machine : machines) {
        if (machine.process->state() != QProcess::NotRunning) {
            machine.process->kill();
            machine.process->waitForFinished();
            // Only the last problem found is kept, here and in the check.
            report.problem = machine.name + QStringLiteral(" n'a pas fini à temps");
        } else if (!machine.killed && (machine.process->exitStatus() != QProcess::NormalExit ||
                                       machine.process->exitCode() != 0)) {
            report.problem = machine.name + QStringLiteral(" s'est arrêté en erreur");
        }
        report.killed += machine.killed ? 1 : 0;
    }
    check(machines, report);
    return report;
}

void ClassRun::check(const std::vector<Machine> &machines, ClassReport &report) const {
    // Matches a whole line, such as number 012, a date, "poste03 leçon 12", 10, 04 and 06,00
    // between tabs. The machine name has exactly two digits, which limits a run to 99 machines.
    static const QRegularExpression whole(
        QStringLiteral("^\\d{3}\\t\\d{4}/\\d\\d/\\d\\d\\t(poste\\d\\d leçon "
                       "\\d+)\\t\\d\\d\\t\\d\\d\\t\\d\\d,\\d\\d$"));
    QHash<QString, int> seen; // "CODE title" -> times in the files
    for (const QString &code : kCodes + kNewCodes) {
        const QString path = server_ + QStringLiteral("/Bilans/") + code + QStringLiteral(".csv");
        const QByteArray bytes = TextFile::readBytes(path);
        QStringList lines = TextFile::splitLines(TextFile::decode(bytes));
        // takeFirst() also removes the header, so the loop below sees result lines only. The final
        // line break is checked on the raw bytes, as splitting loses it.
        if (lines.isEmpty() || lines.takeFirst() != ResultsFile::headerLine() ||
            !bytes.endsWith("\r\n")) {
            report.problem = path + QStringLiteral(" est absent ou son en-tête est abîmé");
            ++report.torn;
        }
        for (const QString &line : std::as_const(lines)) {
            const QRegularExpressionMatch match = whole.match(line);
            if (!match.hasMatch()) {
                QTextStream(stderr) << "ligne déchirée dans " << code << " : " << line << '\n';
                ++report.torn;
                continue;
            }
            ++report.lines;
            ++seen[code + u' ' + match.captured(1)];
        }
    }
    const QStringList names = LearnerList::read(server_ + QStringLiteral("/ZTR_ELV.TXT"));
    report.names = int(names.size());
    // Counts the surplus entries: A, B, A, A gives 4 - 2 = 2.
    report.namesTwice = int(names.size() - QSet<QString>(names.begin(), names.end()).size());
    QSet<QString> expected;
    QHash<QString, int> creators;
    QList<qint64> micros;
    for (const Machine &machine : machines) {
        const Journal journal = readJournal(machine.journal);
        report.failures += journal.failures;
        micros += journal.appendMicros;
        for (const QString &line : journal.written) {
            expected.insert(line);
            // A title is unique to one machine and lesson, so exactly one copy is right. A line
            // found twice counts here as well as in doubled.
            report.lost += seen.value(line) == 1 ? 0 : 1;
        }
        // What a killed machine was writing may be there, once, or not at all.
        if (machine.killed && journal.unfinished.startsWith(QStringLiteral("T "))) {
            // Dropping "T " leaves the same "CODE title" key as in seen. The line goes into
            // expected but is not looked for, so its absence is no loss and its presence no stray.
            expected.insert(journal.unfinished.mid(2));
        }
        for (const QString &name : journal.names) {
            report.namesLost += names.count(name) == 1 ? 0 : 1;
        }
        for (const QString &code : journal.codes) {
            // A journal names a code at most once, so a count above 1 means that several machines
            // were each told they had created the file.
            ++creators[code];
        }
    }
    std::sort(micros.begin(), micros.end());
    report.appends = int(micros.size());
    if (!micros.isEmpty()) {
        const auto at = [&micros](double share) {
            // Takes the sorted value at the truncated rank, then turns microseconds into
            // milliseconds: with 200 writes, 0.99 * 199 = 197.01 reads index 197.
            return double(micros.at(qsizetype(share * double(micros.size() - 1)))) / 1000.0;
        };
        report.medianMs = at(0.5);
        report.p99Ms = at(0.99);
        report.slowestMs = at(1.0);
    }
    for (auto line = seen.cbegin(); line != seen.cend(); ++line) {
        report.doubled += line.value() > 1 ? 1 : 0;
        // A stray is in the files though no journal vouches for it, for example a write reported
        // as failed whose line got there all the same.
        report.strays += expected.contains(line.key()) ? 0 : 1;
    }
    for (auto code = creators.cbegin(); code != creators.cend(); ++code) {
        report.codesTwice += code.value() > 1 ? 1 : 0;
    }
}
