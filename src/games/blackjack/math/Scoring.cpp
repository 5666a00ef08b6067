/*
 * Adds up a hand with aces as 1, then raises one ace if there is room; naturals and pairs are
 * judged by the same points.
 */
#include "games/blackjack/math/Scoring.h"

#include <algorithm>

namespace pellamor::blackjack {
namespace {

constexpr int PICTURE_POINTS = 10;
constexpr int SOFT_ACE_EXTRA = 10;

}  // namespace

int Score::hardTotal() const {
    // A soft 17 gives 7.
    return soft ? total - SOFT_ACE_EXTRA : total;
}

int pointsOf(const Card& card) {
    return std::min(card.value, PICTURE_POINTS);
}

Score scoreOf(const Cards& cards) {
    int total = 0;
    for (const Card& card : cards) {
        total += pointsOf(card);
    }
    // At most one ace counts 11: two aces and a 9 go from 11 to 21. Ace, 6 and king stay at a hard
    // 17.
    const bool soft = std::ranges::count(cards, ACE, &Card::value) > 0 && total + SOFT_ACE_EXTRA <= BLACKJACK;
    return {soft ? total + SOFT_ACE_EXTRA : total, soft};
}

bool isNatural(const Cards& cards) {
    return cards.size() == 2 && scoreOf(cards).total == BLACKJACK;
}

bool isPair(const Cards& cards) {
    // Compares points, not ranks, so a 10 and a king are a pair.
    return cards.size() == 2 && pointsOf(cards[0]) == pointsOf(cards[1]);
}

bool hasBonus(const Cards& cards) {
    return std::ranges::any_of(cards, &Card::bonus);
}

bool isDoubleBonus(const Cards& cards) {
    // Without the size test an empty hand would pass.
    return cards.size() == 2 && std::ranges::all_of(cards, &Card::bonus);
}

}  // namespace pellamor::blackjack
