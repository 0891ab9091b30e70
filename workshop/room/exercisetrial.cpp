#include "exercisetrial.h"

#include "exerciseshelf.h"
#include "playerprogram.h"
#include "suiteplayers.h"
#include "textfile.h"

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

PlayerProgram programOf(const QString &executable) {
#define SUITE_PLAYER_PROGRAM(Class, Exercise, program, variable)                                   \
    if (executable == QStringLiteral(#Class).toUpper() + QStringLiteral(".EXE")) {                 \
        return {QStringLiteral(program), QStringLiteral(variable)};                                \
    }
    SUITE_PLAYERS(SUITE_PLAYER_PROGRAM)
#undef SUITE_PLAYER_PROGRAM
    return {};
}

bool copyFolder(const QString &from, const QString &to) {
    QDir().mkpath(to);
    const QDir source(from);
    bool copied = true;
    for (const QString &name : source.entryList(QDir::Files)) {
        copied = QFile::copy(source.filePath(name), to + u'/' + name) && copied;
    }
    return copied;
}

} // namespace

ExerciseTrial::ExerciseTrial(QObject *parent) : QObject(parent) {
    connect(&player_, &QProcess::finished, this, [this] {
        copy_.reset();
        Q_EMIT ended();
    });
    connect(&player_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            copy_.reset();
            Q_EMIT ended();
        }
    });
}

ExerciseTrial::~ExerciseTrial() {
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
    // The files that the exercise names (pictures, sounds, teaching sheet).
    const QDir source(ExerciseShelf::partiesFolder(programFolder));
    for (const QString &line : TextFile::splitLines(TextFile::decode(bytes))) {
        const QString value = line.mid(line.indexOf(u']') + 1).trimmed();
        if (!value.isEmpty() && QFileInfo(source.filePath(value)).isFile()) {
            QFile::copy(source.filePath(value), parties + u'/' + QFileInfo(value).fileName());
        }
    }
    QFile exercise(parties + u'/' + fileName);
    if (!copy_->isValid() || !exercise.open(QIODevice::WriteOnly) ||
        exercise.write(bytes) != bytes.size() ||
        !copyFolder(QDir(programFolder).filePath(QStringLiteral("ressourc")),
                    copy_->path() + QStringLiteral("/ressourc"))) {
        *error = QStringLiteral("La copie de l'exercice pour l'essai n'a pas pu être faite.");
        copy_.reset();
        return false;
    }
    exercise.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(player.variable, copy_->path());
    player_.setProcessEnvironment(environment);
    player_.start(program, {});
    return true;
}
