#pragma once

// The rules of a manual round, beyond those of the patterns.

#include <string_view>

namespace pellamor::bingo {

/// The time for catching up after the last ball.
inline constexpr int DAUB_SECONDS = 20;

/// Two coins for each second left, but never so much of the stake that the games would pay out more than they take.
int timePrize(int secondsLeft, int stake);

/// Whether a power-up, by its item's event, daubs this cell for the player.
bool isPreDaubed(std::string_view powerUp, bool isFirstCard, int position, int number);

}  // namespace pellamor::bingo
