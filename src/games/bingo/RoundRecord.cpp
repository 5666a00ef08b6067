/*
 * Writes a round's outcome into its history record: a line for each prize on each card, the bonus
 * tallies, the balls drawn and the totals.
 */
#include "games/bingo/RoundRecord.h"

#include "games/bingo/math/IBingoMath.h"
#include "services/logger/RoundHistory.h"

namespace pellamor::bingo {
namespace {

// Bonuses with an index other than 0 or 1 leave these tallies alone; their prizes are still pushed
// by the caller.
void recordBonus(RoundHistory& record, int bonusIndex, int prize) {
    if (bonusIndex == 0) {
        record.has_bonus0 = true;
        record.won_bonus0 += prize;
        ++record.hits_bonus0;
    } else if (bonusIndex == 1) {
        record.has_bonus1 = true;
        record.won_bonus1 += prize;
        ++record.hits_bonus1;
    }
}

}  // namespace

void recordOutcome(RoundHistory& record, const BingoState& lastState, const IBingoMath& math) {
    for (const BingoCardState& card : lastState.cards) {
        for (const BingoCardPrize& prize : card.prizes) {
            record.pushPrize(prize.prize, card.cardIndex, prize.pattern, 1, "bingo_line");
            if (const Bonus* bonus = math.patterns().at(prize.pattern).bonus()) {
                recordBonus(record, bonus->index(), prize.prize);
            }
        }
    }
    record.lottery = numbersText(math.currentDrawnBalls());
    record.won_total = lastState.prize;
    // Relies on `won_base` being set beforehand: with a total of 120 and a base of 80, the extra
    // balls get 40.
    record.won_extraball = record.won_total - record.won_base;
}

}  // namespace pellamor::bingo
