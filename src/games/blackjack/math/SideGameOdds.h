#pragma once

#include "games/blackjack/math/Card.h"

namespace pellamor::blackjack {

enum class Guess { Higher, Lower };
enum class GuessResult { Right, Wrong, Tie };

/// Aces are high.
GuessResult judgeGuess(Guess guess, const Card& current, const Card& next);
/// Aces and twos leave only one way to guess, so hi-lo passes over them.
bool isSkipped(const Card& card);
/// 12 over the number of ranks that would win, to two decimals; 0 when none would.
double hiLoMultiplier(Guess guess, const Card& current);

/// For finding the king among that many cards: a fair bet.
double kingMultiplier(int cardCount);

/// What a win adds to the gamble: rounded to whole coins, halves upward, and no more than coins can count.
double gainOf(double gamble, double multiplier);

struct Halves {
    int collected;
    double kept;
};

/// An odd coin goes to the collected half.
Halves halve(double gamble);
bool canHalve(double gamble);

}  // namespace pellamor::blackjack
