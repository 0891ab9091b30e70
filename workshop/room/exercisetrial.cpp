/*
 * Runs one exercise in its real player from a throwaway program folder. `start` picks the player
 * from the executable's name, fills a temporary folder with the exercise, the files its lines name
 * and the `ressourc` folder, then launches the player with an environment variable that points
 * there. `copy_` keeps that folder until the process finishes or fails to start, and `ended` is
 * emitted once it is released. A second trial is refused while a player runs.
 */
#include "exercisetrial.h"

#include "playerprogram.h"
#include "programfolder.h"
#include "suiteplayers.h"
#include "textfile.h"
#include "windowsname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>

namespace {

struct PlayerProgram {
    QString program;  // "quivet"
    QString variable; // "QUIVET_DIR"
};

// The macro makes one `if` for each entry of SUITE_PLAYERS: a class `Foo` answers to "FOO.EXE".
// The comparison is case-sensitive, so "foo.exe" gets the empty result, which `start` reports as a
// player that is not installed.
PlayerProgram programOf(const QString &executable) {
#define SUITE_PLAYER_PROGRAM(Class, Exercise, program, variable)                                   \
    if (executable == QStringLiteral(#Class).toUpper() + QStringLiteral(".EXE")) {                 \
        return {QStringLiteral(program), QStringLiteral(variable)};                                \
    }
    SUITE_PLAYERS(SUITE_PLAYER_PROGRAM)
#undef SUITE_PLAYER_PROGRAM
    return {};
}

} // namespace

ExerciseTrial::ExerciseTrial(QObject *parent) : QObject(parent) {
    connect(&player_, &QProcess::finished, this, [this] {
        copy_.reset();
        Q_EMIT ended();
    });
    // A process that failed to start emits no `finished`, so the copy is released here. A crash
    // does bring `finished`, and handling it here as well would end the trial twice.
    connect(&player_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            copy_.reset();
            Q_EMIT ended();
        }
    });
}

ExerciseTrial::~ExerciseTrial() {
    // The `finished` handler can still run during this wait, so `ended` may be emitted while the
    // trial is being destroyed.
    if (player_.state() != QProcess::NotRunning) {
        player_.kill();
        player_.waitForFinished(2000);
    }
}

QString ExerciseTrial::folder() const {
    return copy_ != nullptr ? copy_->path() : QString();
}

bool ExerciseTrial::start(const QString &programFolder, const QString &fileName,
                          const QByteArray &bytes, const QString &executable, QString *error) {
    const PlayerProgram player = programOf(executable);
    const QString program =
        player.program.isEmpty()
            ? QString()
            : findPlayerProgram(player.program, QCoreApplication::applicationDirPath());
    if (program.isEmpty()) {
        *error =
            QStringLiteral("Le joueur de cet exercice (%1) n'est pas installé.").arg(executable);
        return false;
    }
    if (player_.state() != QProcess::NotRunning) {
        *error = QStringLiteral("Un essai est déjà en cours : fermez d'abord le joueur.");
        return false;
    }
    copy_ = std::make_unique<QTemporaryDir>();
    const QString parties = copy_->path() + QStringLiteral("/parties");
    QDir().mkpath(parties);
    // The files that the exercise names (pictures, sounds, teaching sheet), found as
    // the player finds them.
    const QString source = exercisesFolder(programFolder);
    // The text after the first `]` is tried as a file name; a line without one gives -1 + 1 = 0
    // and is tried whole. Values that lead to no file are passed over.
    for (const QString &line : TextFile::splitLines(TextFile::decode(bytes))) {
        const QString value = line.mid(line.indexOf(u']') + 1).trimmed();
        const QString file = value.isEmpty() ? QString() : resolveWindowsName(source, value);
        if (!file.isEmpty() && QFileInfo(file).isFile()) {
            QFile::copy(file, parties + u'/' + QFileInfo(file).fileName());
        }
    }
    QFile exercise(parties + u'/' + fileName);
    if (!copy_->isValid() || !exercise.open(QIODevice::WriteOnly) ||
        exercise.write(bytes) != bytes.size() ||
        !ProgramFolder::copyFolder(QDir(programFolder).filePath(QStringLiteral("ressourc")),
                                   copy_->path() + QStringLiteral("/ressourc"))) {
        *error = QStringLiteral("La copie de l'exercice pour l'essai n'a pas pu être faite.");
        copy_.reset();
        return false;
    }
    // Closing flushes the buffered bytes, so the player finds the whole exercise on disk.
    exercise.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(player.variable, copy_->path());
    player_.setProcessEnvironment(environment);
    player_.start(program, {});
    return true;
}
