/*
 * Deals a run of picks that ends by its fails, and pays the rung of the prize ladder that the hits
 * have reached. The lists are read and checked at setup; the ladder is multiplied by the bet at
 * the draw.
 */
#include "games/bingo/math/bonus/MopulaMultipleFailBonus.h"

#include "core/utils/Draws.h"
#include "core/utils/RulesError.h"

#include <algorithm>

namespace pellamor::bingo {

void MopulaMultipleFailBonus::setup(const Json& data) {
    // All checked here rather than at the draw, by which time the stake has been taken.
    constexpr int MOST_FAILS = 100;
    // readPool() is not used here, so the pool and the type stay empty, and the round carries no
    // type.
    _index = json::get(data, "index", 0);
    _multipliers = readAmounts(data, "multipliers");
    _tokens = readAmounts(data, "probabilities");
    if (_multipliers.size() != _tokens.size()) {
        throw RulesError("DATA NOT COMPATIBLE ON BONUS <6>");
    }
    requireRule(std::ranges::min(_tokens) > 0, "probabilities", "holds a 0, which would count as a fail");

    const Json& additional = json::at(data, "additional");
    if (!json::has(additional, "max_fails")) {
        throw RulesError("DATA NOT COMPATIBLE ON BONUS <6> missing max_fails property");
    }
    _maxFails = readAmounts(additional, "max_fails");
    // readAmounts() has ruled out negative numbers, so each entry lies between 0 and 100.
    requireRule(std::ranges::max(_maxFails) <= MOST_FAILS, "max_fails", "holds a huge number");
}

std::optional<BonusRound> MopulaMultipleFailBonus::getNewRound() {
    const FailsDeal deal = dealFails(_maxFails, _tokens, outcomeRandom());
    const std::vector<int> ladder = timesBet(_multipliers);
    // The ladder starts at one hit, so three hits pay ladder[2]; at() throws for a count outside
    // it.
    return BonusRound{.prize = ladder.at(deal.hits() - 1),
                      .scoreValues = ladder,
                      .values = deal.picks,
                      .fails = deal.fails,
                      .possibleFails = deal.possibleFails};
}

}  // namespace pellamor::bingo
