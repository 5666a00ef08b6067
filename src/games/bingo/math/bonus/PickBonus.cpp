/*
 * Draws one prize from a list in which setup repeats each amount according to its weight, so the
 * draw itself needs no weights. The round shows the configured amounts instead, and the prize is
 * located among them after both were scaled by the same bet.
 */
#include "games/bingo/math/bonus/PickBonus.h"

#include "core/utils/Coins.h"
#include "core/utils/Draws.h"
#include "core/utils/Ranges.h"
#include "core/utils/RulesError.h"
#include "core/utils/SeededRand.h"

namespace pellamor::bingo {

void PickBonus::setup(const Json& data) {
    constexpr int MAX_WEIGHT = 10'000;
    readPool(data);
    const std::vector<int> weights = readProbabilities(data);
    _pool.clear();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        requireRule(weights[i] <= MAX_WEIGHT, "probabilities", "holds a huge weight");
        // Amounts 10 and 50 with weights 3 and 1 become 10, 10, 10, 50; a weight of 0 or less
        // leaves its amount out.
        _pool.insert(_pool.end(), std::max(weights[i], 0), _originalPool[i]);
    }
    requireRule(!_pool.empty(), "probabilities", "holds no weight above 0");
}

std::optional<BonusRound> PickBonus::getNewRound() {
    SeededRand random(SeededRand::clockSeed());
    BonusRound round{multiplyCoins(drawFrom(_pool, random), _currentBet), _type, timesBet(_originalPool)};
    round.index = indexOf(round.pool, round.prize);
    return round;
}

}  // namespace pellamor::bingo
