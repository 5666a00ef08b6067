#pragma once

#include "games/blackjack/math/Card.h"

namespace pellamor::blackjack {

inline constexpr int BLACKJACK = 21;

struct Score {
    int total = 0;
    bool soft = false;  ///< an ace counts 11

    int hardTotal() const;
};

/// An ace counts 1 here, and a picture 10.
int pointsOf(const Card& card);
Score scoreOf(const Cards& cards);

/// 21 in two cards.
bool isNatural(const Cards& cards);
/// Two cards of equal points, such as a ten and a king.
bool isPair(const Cards& cards);
bool hasBonus(const Cards& cards);
/// Two bonus kings and nothing else.
bool isDoubleBonus(const Cards& cards);

}  // namespace pellamor::blackjack
