/*
 * Finds the settings file in a folder, has it parsed, and turns what is wrong into findings: first
 * the parser's own problems, then those of each game, checked against the exercises folder of its
 * player. When there is a reason not to read the file, that reason is the single finding and the
 * check ends there.
 */
#include "tobrincheck.h"

#include "foldercheck.h"
#include "gamechoice.h"
#include "keyfile.h"
#include "playerprogram.h"
#include "tobrinsettings.h"
#include "windowsname.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString settingsPath(const QString &folder) {
    return resolveWindowsName(withTrailingSlash(folder), TobrinSettings::fileName());
}

void checkGame(const QString &folder, const QString &path, const TobrinSettings::Game &game,
               QList<Finding> &findings) {
    // The search starts from Tobrin's own folder. Without the player's folder the pattern cannot
    // be tried, so the finding says that the game was not checked; for the player "Quivet" it
    // names the variable QUIVET_DIR.
    const QString player = findPlayerFolder(folder, game.player);
    if (player.isEmpty()) {
        findings.append({path,
                         {},
                         game.line,
                         QStringLiteral("le dossier des exercices de %1 n'est pas trouvé (ni "
                                        "celui que nomme %2, ni un dossier %3 à côté de celui de "
                                        "Tobrin) : « %4 » n'est pas vérifié.")
                             .arg(game.player, game.player.toUpper() + QStringLiteral("_DIR"),
                                  game.program, game.pattern),
                         {},
                         false});
        return;
    }
    const QString parties = exercisesFolder(player);
    // One candidate is enough for the game to pass; only an empty list is reported.
    if (GameChoice::candidates(parties, game.pattern).isEmpty()) {
        findings.append({path,
                         {},
                         game.line,
                         QStringLiteral("aucun exercice de %1 ne répond à « %2 » dans %3 : ce défi "
                                        "ne peut pas être joué.")
                             .arg(game.player, game.pattern, QDir::toNativeSeparators(parties)),
                         {},
                         true});
    }
}

} // namespace

namespace TobrinCheck {

bool isTobrinFolder(const QString &folder) {
    return QFileInfo(settingsPath(folder)).isFile();
}

QList<Finding> check(const QString &folder) {
    QList<Finding> findings;
    const QString path = settingsPath(folder);
    // Asked before parsing, so that the user gets the reason itself rather than problems drawn
    // from a text that could not be read.
    const QString unread = FolderCheck::whyNotRead(folder, path);
    if (!unread.isEmpty()) {
        findings.append({path, {}, 0, unread, {}, true});
        return findings;
    }
    const QString text = KeyFile::LitFichier(path);
    const TobrinSettings settings = TobrinSettings::parse(text);
    for (const TobrinSettings::Problem &problem : settings.problems) {
        // Among the parser's problems, the last field is true only for those whose key starts with
        // "[JEU_".
        findings.append({path,
                         {},
                         problem.line,
                         problem.message,
                         problem.key,
                         problem.key.startsWith(QLatin1String("[JEU_"))});
    }
    for (const TobrinSettings::Game &game : settings.games) {
        // A game without a line number is passed over: checkGame would have no line of the file to
        // give in its finding.
        if (game.line > 0) {
            checkGame(folder, path, game, findings);
        }
    }
    return findings;
}

} // namespace TobrinCheck
