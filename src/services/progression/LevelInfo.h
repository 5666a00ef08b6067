#pragma once

#include <memory>

namespace pellamor {

struct LevelInfo;

/// Stays valid when a later login rebuilds the level table.
using LevelRef = std::shared_ptr<const LevelInfo>;

/// One row of the level table.
struct LevelInfo {
    int dailyBonus() const { return specialBonus; }

    int id = 0;          ///< the level's number
    int requiredXP = 0;  ///< where the level begins
    int levelUpBonus = 0;
    int maxBet = 0;
    int specialBonus = 0;        ///< a hundredth of the mega bonus
    int pointsToOnePercent = 0;  ///< the coins staked that make one step of XP
    LevelRef nextLevel = {};     ///< null at the top
};

}  // namespace pellamor
