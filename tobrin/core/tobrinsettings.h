#pragma once

#include <QList>
#include <QString>

// Tobrin's settings, read from the settings file that a teacher edits in Tobrin's
// folder ("reglages.txt", a key file): the success threshold of a challenge, the
// length of the path, how often a square is a challenge, and which player plays
// which exercises in a challenge.
//
//   [SEUIL]65             the challenge is won from this average score, in %
//   [CASES]24             the squares of the path, start and finish included
//   [DEFI_TOUTES]4        one square in so many is a challenge
//   [JEU_01]Brindel *.dat a player of the suite and an exercise file or pattern
//   [JEU_02]Quivet ferme.dat  ... up to [JEU_99], met in their order
struct TobrinSettings {
    struct Game {
        QString player;  // its name in the suite: "Brindel"
        QString program; // its program: "brindel"
        QString pattern; // the exercise file or pattern handed to it
        int line = 0;    // its line in the settings file, 0 for a default
    };
    // A value that cannot be taken as it is written: its line, its key and why.
    struct Problem {
        int line = 0;
        QString key;
        QString message;
    };

    static constexpr int kThreshold = 65;
    static constexpr int kSquares = 24;
    static constexpr int kChallengeEvery = 4;
    static constexpr int kMinSquares = 8;
    static constexpr int kMaxSquares = 60;
    static constexpr int kMinChallengeEvery = 2;
    static constexpr int kMaxChallengeEvery = 10;
    static constexpr int kMaxGames = 99;

    int threshold = kThreshold;
    int squares = kSquares;
    int challengeEvery = kChallengeEvery;
    QList<Game> games;
    QList<Problem> problems;

    // The settings file's name in Tobrin's folder.
    static QString fileName() { return QStringLiteral("reglages.txt"); }
    // Every player of the suite with all its exercises ("*.dat").
    static QList<Game> everyPlayer();
    // The settings of a text: a value that cannot be taken keeps its default and is
    // a problem; with no game that can be played, every player's exercises.
    static TobrinSettings parse(const QString &text);
    // The settings file of the folder; the defaults when there is none.
    static TobrinSettings read(const QString &folder);
};
