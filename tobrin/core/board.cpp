/*
 * Tracks a position that only moves forward; the constructor's minimums keep the finish apart from
 * the start and the divisor in isChallenge() above zero.
 */
#include "board.h"

#include <algorithm>

Board::Board(int squares, int challengeEvery)
    : squares_(std::max(squares, 2)), challengeEvery_(std::max(challengeEvery, 1)) {}

bool Board::isChallenge(int square) const {
    return square > 0 && square < last() && square % challengeEvery_ == 0;
}

int Board::target(int steps) const {
    return std::clamp(position_ + steps, 0, last());
}

void Board::step() {
    position_ = std::min(position_ + 1, last());
}
