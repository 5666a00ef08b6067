#pragma once

#include "services/progression/GameInfo.h"
#include "services/progression/LevelInfo.h"

#include <deque>
#include <optional>
#include <vector>

namespace pellamor {

/// How far the player has come.
struct ProgressionData {
    /// Takes the oldest entry off `unlockedGames`.
    std::optional<GameInfo> getNextGameUnlocked();
    std::optional<GameInfo> lastGameAvailable() const;
    bool isAvailable(const GameInfo& game) const;

    LevelRef level = {};
    int points = 0;  ///< coins staked and not yet turned into XP
    int xp = 0;
    std::vector<GameInfo> gamesAvailable = {};
    std::deque<LevelRef> newLevels = {};      ///< reached and not yet shown, oldest first
    std::deque<GameInfo> unlockedGames = {};  ///< unlocked and not yet shown
};

}  // namespace pellamor
