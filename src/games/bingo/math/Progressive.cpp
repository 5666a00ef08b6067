/*
 * Loads the jackpot's settings and pays it out; both empty the pool.
 */
#include "games/bingo/math/Progressive.h"

#include <cmath>
#include <utility>

namespace pellamor::bingo {

void Progressive::refresh() {
    JsonData::refresh();
    const Json& data = dataProvider();
    validate(data, {"name", "increasePercent", "currentValue", "defaultValue", "enabled"});
    _name = json::get(data, "name", "");
    _increasePercent = json::get(data, "increasePercent", 0.0);
    _defaultValue = json::get(data, "defaultValue", 0.0);
    _enabled = json::get(data, "enabled", false);
    _pool = 0;
}

// Only the pool is rounded down: 12.7 in it, a fixed amount of 100 and a bet of 2 pay 212.
double Progressive::payProgressive() {
    return std::floor(std::exchange(_pool, 0)) + _defaultValue * _bet;
}

}  // namespace pellamor::bingo
