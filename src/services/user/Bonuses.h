#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pellamor {

using BonusId = std::int64_t;

/// One day's turn of the daily wheel.
struct DailyBonusEntry {
    BonusId id = 0;
    int index = 0;          ///< the day of the streak, 1 to 5
    int prize = 0;          ///< where the wheel stops
    int bonusPrize = 0;     ///< paid on top, for the day
    std::vector<int> pool;  ///< the wheel's slots, in order
};

struct DailyBonus {
    std::vector<DailyBonusEntry> pending;  ///< never collected, oldest first
    std::optional<DailyBonusEntry> current;
};

struct HourlyBonusInfo {
    BonusId id = 0;
    int index = 0;  ///< the step, 0 to 5; the last is the mega wheel
    int prize = 0;
    std::vector<int> pool;  ///< the mega wheel's slices
    int nextTime = 0;       ///< seconds until it is due
};

}  // namespace pellamor
