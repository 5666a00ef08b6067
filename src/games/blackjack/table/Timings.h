/*
 * Holds the pauses and movement times that pace a round of blackjack.
 */
#pragma once

namespace pellamor::blackjack {

// In seconds.
inline constexpr double TIME_TO_MOVE_CHIPS_TO_DEALER = 1;
inline constexpr double TIME_TO_MOVE_PAYMENT_TO_PLAYER = 0.8;
inline constexpr double TIME_WAIT_AFTER_MOVE_PAYMENT_TO_PLAYER = 1;
inline constexpr double TIME_TO_MOVE_CHIPS_TO_PLAYER = 0.5;
inline constexpr double TIME_WAIT_PLAYER_BLACKJACK_CHECK = 1;
inline constexpr double TIME_WAIT_AFTER_PLAYER_BLACKJACK = 1;
inline constexpr double TIME_WAIT_AFTER_PLAYER_BUST = 1;
inline constexpr double TIME_WAIT_AFTER_DOUBLE_DOWN = 1;
// The split still goes through `delay`, but without a pause.
inline constexpr double TIME_WAIT_AFTER_SPLIT = 0;
// Waited after each of the two cards that follow a split.
inline constexpr double TIME_WAIT_TO_GET_CARD_SPLIT = 0.8;
inline constexpr double TIME_WAIT_AFTER_DEALER_SHOW_HIDDEN_CARD = 1;
inline constexpr double TIME_WAIT_DEALER_GET_CARD = 1;
// Used before the first comparison, and again before a payment and after a push or a lost
// insurance.
inline constexpr double TIME_WAIT_TO_COMPARE_HANDS = 1;
inline constexpr double TIME_WAIT_AFTER_COMPARE_HANDS = 1;
inline constexpr double TIME_WAIT_TO_RESET = 1;

}  // namespace pellamor::blackjack
