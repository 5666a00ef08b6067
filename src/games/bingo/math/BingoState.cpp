/*
 * Totals prizes and notches from the bottom up: a card sums its prizes and a round sums its cards,
 * through one helper that adds with addCoins.
 */
#include "games/bingo/math/BingoState.h"

#include "core/utils/Coins.h"

#include <functional>

namespace pellamor::bingo {

namespace {

// The amount may be a data member or a member function, as std::invoke takes both.
template <class T, class Amount>
int sumOf(const std::vector<T>& items, Amount amount) {
    int sum = 0;
    for (const T& item : items) {
        sum = addCoins(sum, std::invoke(amount, item));
    }
    return sum;
}

}  // namespace

int BingoCardState::won() const {
    return sumOf(prizes, &BingoCardPrize::prize);
}

int BingoCardState::notches() const {
    return sumOf(prizes, &BingoCardPrize::notches);
}

int BingoState::notches() const {
    return sumOf(cards, &BingoCardState::notches);
}

int BingoState::prizeValue() const {
    return sumOf(cards, &BingoCardState::prizeValue);
}

}  // namespace pellamor::bingo
