/*
 * Holds the reading, checking and scaling that the bonus generators share. Amounts are stored per
 * bet unit and multiplied on a copy, so a new bet needs no new setup.
 */
#include "games/bingo/math/bonus/Bonus.h"

#include "core/utils/Coins.h"
#include "core/utils/RulesError.h"

#include <algorithm>

namespace pellamor::bingo {

void Bonus::readPool(const Json& data) {
    _index = json::get(data, "index", 0);
    _type = json::get(data, "type", "");
    // Generators may rebuild _pool, while _originalPool keeps the list as configured.
    _pool = _originalPool = readAmounts(data, "pool");
}

// Compares with _originalPool, so readPool() has to run first.
std::vector<int> Bonus::readProbabilities(const Json& data) const {
    auto probabilities = json::required<std::vector<int>>(data, "probabilities");
    if (probabilities.size() != _originalPool.size()) {
        throw RulesError("Error at bonus: " + _type + " Pool length is different from Probabilities");
    }
    return probabilities;
}

std::vector<int> Bonus::readAmounts(const Json& data, std::string_view key) {
    constexpr std::size_t MAX_ENTRIES = 1000;
    auto amounts = json::required<std::vector<int>>(data, key);
    // The test for emptiness comes first because std::ranges::min needs at least one element.
    requireRule(!amounts.empty() && amounts.size() <= MAX_ENTRIES && std::ranges::min(amounts) >= 0, key,
                "is empty, huge or holds a negative number");
    return amounts;
}

std::vector<int> Bonus::timesBet(std::vector<int> values) const {
    for (int& value : values) {
        value = multiplyCoins(value, _currentBet);
    }
    return values;
}

}  // namespace pellamor::bingo
