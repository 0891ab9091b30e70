#pragma once

#include "board.h"
#include "challenge.h"
#include "flow.h"
#include "tobrinsettings.h"
#include "tobrinsounds.h"

#include <QObject>

class Confetti;
class Die;
class VillageBoard;

// One game of Tobrin: the child throws the die, Tobrin walks that many squares;
// on a challenge square a player plays one of its exercises in game mode, and a
// success moves Tobrin two squares on; at the end of the path, a celebration, and
// the game is over. Every wait is a timed step of one flow: a click while Tobrin
// walks, talks or waits for a player throws nothing.
class TobrinGame : public QObject {
    Q_OBJECT

public:
    // The squares walked after a won challenge.
    static constexpr int kBonus = 2;

    // `folder` is Tobrin's (its sounds), `playersFolder` where the players'
    // programs are looked for first; the board is the one that the village shows.
    TobrinGame(const TobrinSettings &settings, const QString &folder, const QString &playersFolder,
               Board &board, VillageBoard &village, Die &die, Confetti &confetti,
               QObject *parent = nullptr);

    const Board &board() const { return board_; }
    // Says hello, then the die waits for the child.
    void begin();
    // The child throws the die: taken only while the die waits.
    void throwDie();
    // A player plays a challenge now.
    bool isInChallenge() const { return inChallenge_; }
    // The games still offered (a player that could not start is left out).
    const QList<TobrinSettings::Game> &games() const { return games_; }

Q_SIGNALS:
    // A line for the adult who watches: what happens, or what went wrong.
    void told(const QString &line);
    void challengeStarted();
    void challengeEnded();
    // The end of the path has been celebrated: the game is over.
    void finished();

private:
    void walk(int steps, bool challenges);
    void arrived(bool challenges);
    void startChallenge();
    void challengeDone(const TobrinSettings::Game &game, const Challenge::Result &result);
    void childsTurn();
    // Takes every game of that player out of the rest of the game.
    void leaveOut(const QString &program);
    void celebrateTheEnd();

    TobrinSettings settings_;
    QList<TobrinSettings::Game> games_;
    int nextGame_ = 0;
    QString folder_;
    QString playersFolder_;
    Board &board_;
    VillageBoard &village_;
    Die &die_;
    Confetti &confetti_;
    TobrinSounds sounds_;
    Flow flow_;
    bool inChallenge_ = false;
};
