/*
 * Plays a lesson file from top to bottom and turns the outcome into one results line. The
 * two-letter code of each line decides whether it adds a title, sets the current instruction, runs
 * an exercise or skips a block. Exercises get their line and report failure through the shared
 * context_, so its fields must be set before run() and exerciseSuccess read after it. The date,
 * title, counts and note are gathered in text, and EcritBilan puts the lesson number in front.
 */
#include "lessonsequence.h"

#include "coreservices.h"
#include "dialogs.h"
#include "exerciserunner.h"
#include "lessonline.h"
#include "logging.h"
#include "resultsfile.h"
#include "textfile.h"
#include "tilvanocontext.h"
#include "wordhelpers.h"

#include <QFileInfo>
#include <QLocale>

LessonSequence::LessonSequence(TilvanoContext &context, ExerciseRunner &runner)
    : context_(context), runner_(runner) {}

LessonSequence::Result LessonSequence::LanceLecon(const QString &lessonPath, int listPosition,
                                                  const QDate &today) {
    const QStringList lines = ChargeLignes(lessonPath);
    const QLocale locale;
    Result result;
    QString text = u'\t' + ResultsFile::formatDate(today, locale);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        context_.exerciseSuccess = true;
        context_.currentExerciseLine = line;
        const QString code = line.left(2);
        if (code == QLatin1String("ti")) {
            // This adds the title field of the results line. Without a "ti" line only five fields
            // are written, and ResultsFile::readLine takes apart lines of six or more.
            text += u'\t' + line.mid(5);
        } else if (code == QLatin1String("mi")) {
            context_.currentInstructionLine = line;
        } else if (runner_.knows(code)) {
            const ExerciseRunner::Outcome outcome = runner_.run(code, context_);
            if (outcome.ran) {
                ++result.items;
            } else {
                refuse(lessonPath, int(i) + 1, line, outcome.refusal);
                // A refused line counts neither as an item nor as an error, so errors cannot
                // exceed items.
                context_.exerciseSuccess = true;
            }
        } else if (code == QLatin1String("vv")) {
            // The loop's own ++i then steps past the "==" line, or past the end when there is
            // none.
            i = endOfSkippedBlock(lines, i);
        }
        if (!context_.exerciseSuccess) {
            ++result.errors;
            context_.exerciseSuccess = true;
        }
    }
    if (result.items == 0) {
        // Nothing was practised: no note to give, nothing to record.
        return result;
    }
    // The return above also keeps this from dividing by zero. Twelve items with one error give 110
    // / 12, written as 09,17 or 09.17 by locale.
    result.note = float(result.items - result.errors) * 10.0F / float(result.items);
    text += u'\t' + ResultsFile::formatCount(result.items) + u'\t' +
            ResultsFile::formatCount(result.errors) + u'\t' +
            ResultsFile::formatNote(result.note, locale);
    // The folder and file name are joined as they are, so Chemin_Bilans has to end with its
    // separator.
    result.recorded = ResultsFile::EcritBilan(
        context_.folders.Chemin_Bilans + context_.Fichier_Bilan, listPosition, text);
    if (!result.recorded) {
        Services::dialogs().warning(
            QStringLiteral("Problème !"),
            QStringLiteral("Le résultat de la leçon n'a pas pu être écrit dans :\r\n") +
                context_.folders.Chemin_Bilans + context_.Fichier_Bilan +
                QStringLiteral("\r\n\r\nRaison : %1.").arg(TextFile::lastError()));
    }
    return result;
}

void LessonSequence::refuse(const QString &lessonPath, int lineNumber, const QString &line,
                            const QString &reason) {
    qCDebug(lcLessons).noquote() << "ligne refusée :" << lessonPath << lineNumber << line << "-"
                                 << reason;
    // The line and the reason go in through one arg() call, so a "%4" inside the lesson line is
    // not taken for a placeholder.
    Services::dialogs().warning(
        QStringLiteral("Tilvano"),
        QStringLiteral("Une ligne de la leçon ne peut pas être jouée :\n\n%1, ligne %2 : « %3 »"
                       "\n\n%4\n\nLa leçon continue avec la ligne suivante.")
            .arg(QFileInfo(lessonPath).fileName())
            .arg(lineNumber)
            .arg(line, reason));
}
