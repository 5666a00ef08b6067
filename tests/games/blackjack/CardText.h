#pragma once

#include "games/blackjack/math/Card.h"

#include <sstream>

namespace pellamor::blackjack {

/// Cards from their ranks: "A 7 T K". A "B" is a bonus king.
inline Cards cardsOf(const std::string& ranks) {
    constexpr std::string_view RANKS = "A23456789TJQK";
    Cards cards;
    std::istringstream words(ranks);
    for (char rank = 0; words >> rank;) {
        cards.push_back(rank == 'B' ? Card{KING, Suit::Clubs, true} : Card{static_cast<int>(RANKS.find(rank)) + 1});
    }
    return cards;
}

}  // namespace pellamor::blackjack
