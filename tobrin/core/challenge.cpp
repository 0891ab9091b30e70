#include "challenge.h"

#include "handoff.h"
#include "keyfile.h"
#include "processes.h"
#include "textfile.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString kScore = QStringLiteral("[SCORE]");

bool present(const QString &path) {
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

Challenge::Result notStarted(const QString &reason) {
    return {Challenge::Outcome::NotStarted, -1, reason};
}

} // namespace

namespace Challenge {

bool prepare(int threshold, QString *reason) {
    const QString presente = Handoff::presentePath();
    const QString text = KeyFile::LitFichier(presente);
    if (!KeyFile::EcritFichier(presente,
                               KeyFile::EcritCle(kScore, text, QString::number(threshold)))) {
        *reason =
            QStringLiteral("PRESENTE.FLG n'a pas pu être écrit (%1)").arg(TextFile::lastError());
        return false;
    }
    const QString vosk = Handoff::voskPath();
    QFile::remove(vosk);
    if (present(vosk)) {
        *reason = QStringLiteral("la réponse d'une partie précédente, %1, n'a pas pu être effacée")
                      .arg(vosk);
        return false;
    }
    return true;
}

Result readAnswer(bool ran) {
    if (!ran) {
        return notStarted(QStringLiteral("le programme n'a pas pu démarrer"));
    }
    const QString vosk = Handoff::voskPath();
    const QStringList answer = TextFile::readLines(vosk);
    QFile::remove(vosk);
    if (answer.isEmpty()) {
        return {Outcome::Lost, -1, {}};
    }
    const int score =
        KeyFile::integer(KeyFile::LitCle(kScore, KeyFile::LitFichier(Handoff::presentePath())));
    const bool won =
        answer.first().trimmed().compare(QLatin1String("ok"), Qt::CaseInsensitive) == 0;
    return {won ? Outcome::Won : Outcome::Lost, score, {}};
}

void run(ProcessLauncher &launcher, const QString &program, const QString &pattern, int threshold,
         Done done) {
    if (program.isEmpty()) {
        done(notStarted(QStringLiteral("le programme est introuvable")));
        return;
    }
    QString reason;
    if (!prepare(threshold, &reason)) {
        done(notStarted(reason));
        return;
    }
    launcher.run(program, {pattern}, [done](bool ran) { done(readAnswer(ran)); });
}

} // namespace Challenge
