/*
 * Works out hi-lo and find-the-king odds and turns them into whole-coin gains. The hi-lo functions
 * rank cards through rankOf, which puts the ace above the king, so the ranks counted for a
 * multiplier match those that win a guess.
 */
#include "games/blackjack/math/SideGameOdds.h"

#include "core/utils/Coins.h"

#include <algorithm>
#include <cmath>

namespace pellamor::blackjack {
namespace {

constexpr int LOWEST_RANK = 2;
constexpr int HIGHEST_RANK = KING + 1;
constexpr double HUNDREDTHS = 100;

int rankOf(const Card& card) {
    return card.value == ACE ? HIGHEST_RANK : card.value;
}

}  // namespace

GuessResult judgeGuess(Guess guess, const Card& current, const Card& next) {
    if (next.value == current.value) {
        return GuessResult::Tie;
    }
    const Guess right = rankOf(next) > rankOf(current) ? Guess::Higher : Guess::Lower;
    return guess == right ? GuessResult::Right : GuessResult::Wrong;
}

bool isSkipped(const Card& card) {
    return rankOf(card) == LOWEST_RANK || rankOf(card) == HIGHEST_RANK;
}

double hiLoMultiplier(Guess guess, const Card& current) {
    const int winners = guess == Guess::Higher ? HIGHEST_RANK - rankOf(current) : rankOf(current) - LOWEST_RANK;
    // With a 5 up, Higher has 9 winning ranks: 1200 / 9 is 133.33, which rounds to 133 and gives
    // 1.33. Higher on an ace has none, and the test for 0 keeps it from dividing by zero.
    return winners == 0 ? 0 : std::round(HUNDREDTHS * (HIGHEST_RANK - LOWEST_RANK) / winners) / HUNDREDTHS;
}

double kingMultiplier(int cardCount) {
    return cardCount - 1;
}

double gainOf(double gamble, double multiplier) {
    // In whole hundredths, so that an exact half is not taken for a little less.
    const double gain = std::round(gamble * std::round(multiplier * HUNDREDTHS) / HUNDREDTHS);
    // Near MAX_COINS the gain shrinks to the room that is left, and the inner max keeps that room
    // from going negative.
    return std::min(gain, std::max(MAX_COINS - gamble, 0.0));
}

Halves halve(double gamble) {
    return {toCoins(std::ceil(gamble / 2)), std::floor(gamble / 2)};
}

bool canHalve(double gamble) {
    // A gamble of 1 would halve into 1 collected and 0 kept, leaving nothing to play on with.
    return gamble > 1;
}

}  // namespace pellamor::blackjack
