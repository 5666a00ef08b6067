/*
 * Turns the state after a ball into a queue of prizes, which the screen takes one by one. fill
 * replaces the waiting prizes but keeps the records of bonus and Pexmill games already given; only
 * reset clears those, so it belongs at the start of a round. The two sums tell how many coins are
 * not presented yet.
 */
#include "games/bingo/PrizeQueue.h"

#include "core/utils/Coins.h"
#include "games/bingo/math/BingoPattern.h"

#include <bit>

namespace pellamor::bingo {
namespace {

/// The column and row of the last of the cells; the top left without any.
Point lastCellOf(Marking cells) {
    // The lowest bit is the last cell, at the bottom right: a mask of 4 has two trailing zeros and
    // gives CARD_CELLS - 3. Zero is handled apart, since its count would make the position
    // negative.
    const int position = cells == 0 ? 0 : CARD_CELLS - 1 - std::countr_zero(static_cast<unsigned>(cells));
    const int row = position / CARD_COLUMNS;
    return {static_cast<float>(position % CARD_COLUMNS), static_cast<float>(row)};
}

}  // namespace

void PrizeQueue::fill(const BingoState& state, const BingoState* previous, const std::vector<BingoPattern>& patterns) {
    _waiting.clear();
    for (int index = 0; index < std::ssize(state.cards); ++index) {
        const BingoCardState& card = state.cards[index];
        // The exclusive or leaves the cells that differ from the state before. Without a previous
        // state there are none, and the trigger point is the top left.
        const Marking changed = previous ? previous->cards.at(index).marking ^ card.marking : 0;
        // A card has one bonus round, however many bonus patterns the ball completes.
        std::optional<BonusRound> round = card.bonus;
        for (const BingoCardPrize& prize : card.prizes) {
            if (!prize.wasAlmost) {
                continue;
            }
            const BingoPattern& pattern = patterns.at(prize.pattern);
            // emplace succeeds once for each card and pattern, so a pattern that turns up again
            // later in the round starts no second bonus.
            const bool startsBonus = pattern.bonus() && _bonusPaid.emplace(index, pattern.bitmask()).second;
            _waiting.push_back({.name = pattern.name(),
                                .cardIndex = index,
                                .bitmask = pattern.bitmask(),
                                .bonus = startsBonus ? std::exchange(round, std::nullopt) : std::nullopt,
                                .triggerPoint = lastCellOf(changed),
                                .prize = prize.prize,
                                .jackpot = state.wonProgressive && prize.pattern == 0,
                                .pexmill = pattern.pexmill() && _pexmillPaid.emplace(index, pattern.bitmask()).second});
        }
    }
}

PatternToPlay PrizeQueue::take() {
    // Throws std::out_of_range on an empty queue, so callers check empty first.
    PatternToPlay first = std::move(_waiting.at(0));
    _waiting.pop_front();
    return first;
}

int PrizeQueue::waitingOn(int card) const {
    int coins = 0;
    for (const PatternToPlay& next : _waiting) {
        // With 10 and 5 waiting on card 0 and 20 on card 2, card 0 gives 15, while waiting gives
        // 35.
        coins = addCoins(coins, next.cardIndex == card ? next.prize : 0);
    }
    return coins;
}

int PrizeQueue::waiting() const {
    int coins = 0;
    for (const PatternToPlay& next : _waiting) {
        coins = addCoins(coins, next.prize);
    }
    return coins;
}

}  // namespace pellamor::bingo
