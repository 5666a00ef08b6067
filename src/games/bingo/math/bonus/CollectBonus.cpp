/*
 * Picks from a bag of bet-scaled values and adds them up until a 0 comes or the bag is empty.
 */
#include "games/bingo/math/bonus/CollectBonus.h"

#include "core/utils/Coins.h"
#include "core/utils/Draws.h"
#include "core/utils/SeededRand.h"

namespace pellamor::bingo {

void CollectBonus::setup(const Json& data) {
    readPool(data);
    // Read for its checks alone; the draw uses no weights.
    readProbabilities(data);
}

std::optional<BonusRound> CollectBonus::getNewRound() {
    SeededRand random(SeededRand::clockSeed());
    std::vector<int> bag = timesBet(_originalPool);
    BonusRound round{.type = _type};
    do {
        // The closing 0 is recorded as well: picks of 5, 3 and 0 pay 8.
        round.prize = addCoins(round.prize, round.choices.emplace_back(takeFrom(bag, random)));
    } while (!bag.empty() && round.choices.back() != 0);
    return round;
}

}  // namespace pellamor::bingo
