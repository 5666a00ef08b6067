/*
 * Names the card back picture and the sounds of the blackjack game. As inline constexpr views of
 * literals, they have one definition across all including files and allocate nothing.
 */
#pragma once

#include <string_view>

namespace pellamor::blackjack {

inline constexpr std::string_view CARD_BACK = "cards/back";

namespace sounds {

inline constexpr std::string_view GENERAL = "sound_btn_general";
inline constexpr std::string_view BET_UP = "sound_btn_bet_up";
inline constexpr std::string_view BET_DOWN = "sound_btn_bet_down";
inline constexpr std::string_view CARD = "sound_cards_delivery";
inline constexpr std::string_view OFFER = "sound_insurance_open";
inline constexpr std::string_view PRIZE = "sound_prize";
inline constexpr std::string_view TIE = "sound_tie";
inline constexpr std::string_view LOSE = "sound_lose";

}  // namespace sounds

}  // namespace pellamor::blackjack
