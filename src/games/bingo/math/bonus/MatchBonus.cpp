/*
 * Takes values from a bet-scaled bag until one has come up _matches times, and pays that one. The
 * check at setup that some value occurs often enough is what lets the loop end.
 */
#include "games/bingo/math/bonus/MatchBonus.h"

#include "core/utils/Draws.h"
#include "core/utils/RulesError.h"
#include "core/utils/SeededRand.h"

#include <algorithm>

namespace pellamor::bingo {

void MatchBonus::setup(const Json& data) {
    readPool(data);
    _matches = json::required<int>(data, "matches");
    const auto canMatch = [this](int value) { return std::ranges::count(_originalPool, value) >= _matches; };
    requireRule(_matches >= 1 && std::ranges::any_of(_originalPool, canMatch), "matches", "can never be reached");
    _pool.clear();
    // Takes the first of each group of _matches entries, so equal values have to stand together:
    // 5, 5, 5, 9, 9, 9 with three matches gives 5 and 9.
    for (std::size_t i = 0; i < _originalPool.size(); i += _matches) {
        _pool.push_back(_originalPool[i]);
    }
}

std::optional<BonusRound> MatchBonus::getNewRound() {
    SeededRand random(SeededRand::clockSeed());
    std::vector<int> bag = timesBet(_originalPool);
    BonusRound round{.type = _type, .pool = timesBet(_pool)};
    do {
        round.prize = round.choices.emplace_back(takeFrom(bag, random));
    } while (std::ranges::count(round.choices, round.prize) < _matches);
    return round;
}

}  // namespace pellamor::bingo
