/*
 * Turns the key file's text into settings that can be used whatever it holds. parse() reads the
 * three numbers, then the games, then scans the lines for keys that have no effect; each stage
 * adds to the same problem list, which is therefore grouped by stage and not sorted by line. A bad
 * number falls back to its default and a bad game line is dropped, so reading never fails as a
 * whole.
 */
#include "tobrinsettings.h"

#include "keyfile.h"
#include "suiteplayers.h"
#include "windowsname.h"

#include <QRegularExpression>

namespace {

// The macro takes four arguments to suit the list in SUITE_PLAYERS but uses only the class name,
// turned into text, and the program.
#define TOBRIN_PLAYER(Class, Exercise, program, variable)                                          \
    TobrinSettings::Game{QStringLiteral(#Class), QStringLiteral(program), QStringLiteral("*.dat"), \
                         0},
const QList<TobrinSettings::Game> kPlayers = {SUITE_PLAYERS(TOBRIN_PLAYER)};
#undef TOBRIN_PLAYER

const QString kThresholdKey = QStringLiteral("[SEUIL]");
const QString kSquaresKey = QStringLiteral("[CASES]");
const QString kEveryKey = QStringLiteral("[DEFI_TOUTES]");

QString playerNames() {
    QStringList names;
    for (const TobrinSettings::Game &game : kPlayers) {
        names.append(game.player);
    }
    // Taking the last name off gives "A, B et C"; takeLast() needs a list that is not empty, so
    // there must be at least one player.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" et ") + last;
}

QString gameKey(int index) {
    // Pads to two digits: 3 gives "[JEU_03]", the form that gameKeyPattern accepts.
    return QStringLiteral("[JEU_%1]").arg(index, 2, 10, QLatin1Char('0'));
}

// A whole number within its bounds; else the default, and the problem said.
int boundedNumber(const QString &text, const QString &key, int fallback, int low, int high,
                  const QString &what, QList<TobrinSettings::Problem> &problems) {
    const QString value = KeyFile::LitCle(key, text);
    // An absent key takes the default silently. A key that is present with nothing after it goes
    // on, fails toInt() and is reported.
    if (value.isEmpty() && KeyFile::lineOf(key, text) == 0) {
        return fallback;
    }
    bool whole = false;
    const int number = value.toInt(&whole);
    // toInt() must accept the whole text, so "65%" is refused just as 101 is for the threshold.
    if (whole && number >= low && number <= high) {
        return number;
    }
    problems.append({KeyFile::lineOf(key, text), key,
                     QStringLiteral("%1 doit être un nombre entier de %2 à %3, et non « %4 » : "
                                    "Tobrin prend %5.")
                         .arg(what)
                         .arg(low)
                         .arg(high)
                         .arg(value)
                         .arg(fallback)});
    return fallback;
}

void readGames(const QString &text, TobrinSettings &settings) {
    // Games are collected by key number, whatever their order in the file, and gaps are allowed:
    // [JEU_05] written above [JEU_02] still comes after it.
    for (int index = 1; index <= TobrinSettings::kMaxGames; ++index) {
        const QString key = gameKey(index);
        const int line = KeyFile::lineOf(key, text);
        if (line == 0) {
            continue;
        }
        const QString value = KeyFile::LitCle(key, text);
        const QString name = value.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // Everything after the first word belongs to the pattern, so a file name may hold spaces:
        // "Quivet la ferme.dat" gives "la ferme.dat".
        QString pattern = value.section(u' ', 1, -1, QString::SectionSkipEmpty).trimmed();
        const auto player = std::find_if(kPlayers.begin(), kPlayers.end(), [&](const auto &game) {
            return game.player.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (player == kPlayers.end()) {
            settings.problems.append(
                {line, key,
                 QStringLiteral("« %1 » n'est pas un joueur de la suite : les joueurs sont %2.")
                     .arg(name, playerNames())});
            continue;
        }
        if (pattern.isEmpty()) {
            pattern = QStringLiteral("*.dat");
        }
        // The name and program come from the suite's list and not from the file, so "quivet" is
        // stored as "Quivet" and later comparisons of programs can be exact.
        settings.games.append({player->player, player->program, pattern, line});
    }
}

// Keys that Tobrin does not know, and keys written twice (only the first counts):
// a typing mistake would otherwise go unseen.
void findUnknownKeys(const QString &text, TobrinSettings &settings) {
    static const QRegularExpression gameKeyPattern(QStringLiteral("^\\[JEU_\\d\\d\\]$"));
    static const QRegularExpression keyAtStart(QStringLiteral("^\\s*(\\[[^\\]]*\\])"));
    // Line numbers here rest on "\r\n" endings and must agree with those of KeyFile::lineOf(),
    // since the two are compared below.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (int index = 0; index < lines.size(); ++index) {
        const QRegularExpressionMatch match = keyAtStart.match(lines[index]);
        if (!match.hasMatch()) {
            continue;
        }
        const QString key = match.captured(1);
        if (KeyFile::lineOf(key, text) < index + 1) {
            settings.problems.append(
                {index + 1, key,
                 QStringLiteral("La clé %1 est déjà à la ligne %2 : Tobrin ne lit que la "
                                "première, cette ligne est sans effet.")
                     .arg(key)
                     .arg(KeyFile::lineOf(key, text))});
            continue;
        }
        // [JEU_00] fits the pattern but is excluded, because readGames() starts at 1. [JEU_7],
        // with one digit, is unknown too.
        const bool known = key == kThresholdKey || key == kSquaresKey || key == kEveryKey ||
                           (gameKeyPattern.match(key).hasMatch() && key != gameKey(0));
        if (!known) {
            settings.problems.append(
                {index + 1, key,
                 QStringLiteral("Tobrin ne connaît pas la clé %1 : ses clés sont [SEUIL], "
                                "[CASES], [DEFI_TOUTES] et [JEU_01] à [JEU_99].")
                     .arg(key)});
        }
    }
}

} // namespace

QList<TobrinSettings::Game> TobrinSettings::everyPlayer() {
    return kPlayers;
}

TobrinSettings TobrinSettings::parse(const QString &text) {
    TobrinSettings settings;
    settings.threshold =
        boundedNumber(text, kThresholdKey, kThreshold, 1, 100,
                      QStringLiteral("Le seuil de réussite (en %)"), settings.problems);
    settings.squares =
        boundedNumber(text, kSquaresKey, kSquares, kMinSquares, kMaxSquares,
                      QStringLiteral("Le nombre de cases du chemin"), settings.problems);
    settings.challengeEvery =
        boundedNumber(text, kEveryKey, kChallengeEvery, kMinChallengeEvery, kMaxChallengeEvery,
                      QStringLiteral("L'écart entre deux cases de défi"), settings.problems);
    readGames(text, settings);
    findUnknownKeys(text, settings);
    // This also covers a file whose game lines were all refused; their problems stay in the list
    // beside the default games.
    if (settings.games.isEmpty()) {
        settings.games = kPlayers;
    }
    return settings;
}

TobrinSettings TobrinSettings::read(const QString &folder) {
    return parse(KeyFile::LitFichier(resolveWindowsName(folder, fileName())));
}
