#pragma once

// The path of squares that Tobrin walks, from the start (square 0) to the finish
// (the last square). One square in so many is a challenge, never the start nor the
// finish.
class Board {
public:
    Board(int squares, int challengeEvery);

    int squares() const { return squares_; }
    int last() const { return squares_ - 1; }
    bool isChallenge(int square) const;
    int position() const { return position_; }
    bool finished() const { return position_ == last(); }
    // The square that so many steps lead to: no further than the finish.
    int target(int steps) const;
    // One step forward, unless Tobrin stands on the finish.
    void step();

private:
    int squares_;
    int challengeEvery_;
    int position_ = 0;
};
