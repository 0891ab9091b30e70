/*
 * Runs one exchange with a player program through two files: the threshold goes out in one, the
 * answer comes back in the other. run() checks what it can before launching, lets prepare() set up
 * the files, and hands the exit to readAnswer(). Each way out of run() before the launch reports
 * NotStarted with a reason through the same callback.
 */
#include "challenge.h"

#include "gamechoice.h"
#include "handoff.h"
#include "keyfile.h"
#include "processes.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kScore = QStringLiteral("[SCORE]");

bool present(const QString &path) {
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice a
    // link that is still there.
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

Challenge::Result notStarted(const QString &reason) {
    return {Challenge::Outcome::NotStarted, -1, false, reason};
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
    // The result of remove() is not used, because it also fails when there was no file; what
    // counts is that nothing is left.
    if (present(vosk)) {
        *reason = QStringLiteral("la réponse d'une partie précédente, %1, n'a pas pu être effacée")
                      .arg(vosk);
        return false;
    }
    return true;
}

Result readAnswer(bool ran, int threshold) {
    if (!ran) {
        return notStarted(QStringLiteral("le programme n'a pas pu démarrer"));
    }
    const QString vosk = Handoff::voskPath();
    const QStringList answer = TextFile::readLines(vosk);
    QFile::remove(vosk);
    const bool won = !answer.isEmpty() && answer.first().trimmed().compare(
                                              QLatin1String("ok"), Qt::CaseInsensitive) == 0;
    const QString stored = KeyFile::LitCle(kScore, KeyFile::LitFichier(Handoff::presentePath()));
    Result result{won ? Outcome::Won : Outcome::Lost, -1, false, {}};
    // Without an answer the stored score is ignored, and the result stays Lost with -1.
    if (answer.isEmpty()) {
        return result;
    }
    // An abandon stores "0", a score three digits ("075").
    result.abandoned = !won && stored == QLatin1String("0");
    // After a loss, a stored text equal to the threshold is the one prepare() wrote. With
    // threshold 65, "65" leaves -1, while a player's "065" differs as text and gives 65. A win
    // takes the stored value either way.
    if (!result.abandoned && (won || stored != QString::number(threshold))) {
        result.score = KeyFile::integer(stored);
    }
    return result;
}

void run(ProcessLauncher &launcher, const QString &program, const QString &parties,
         const QString &pattern, int threshold, Done done) {
    if (program.isEmpty()) {
        done(notStarted(QStringLiteral("le programme est introuvable")));
        return;
    }
    if (!parties.isEmpty() && GameChoice::candidates(parties, pattern).isEmpty()) {
        done(notStarted(QStringLiteral("aucun exercice ne répond à « %1 » dans %2")
                            .arg(pattern, QDir::toNativeSeparators(parties))));
        return;
    }
    QString reason;
    if (!prepare(threshold, &reason)) {
        done(notStarted(reason));
        return;
    }
    launcher.run(program, {pattern},
                 [done, threshold](bool ran) { done(readAnswer(ran, threshold)); });
}

} // namespace Challenge
