/*
 * Answers questions about the games a player has reached, and hands out the queue of unlocked ones
 * one at a time.
 */
#include "services/progression/ProgressionData.h"

#include <algorithm>

namespace pellamor {

std::optional<GameInfo> ProgressionData::getNextGameUnlocked() {
    if (unlockedGames.empty()) {
        return std::nullopt;
    }
    GameInfo game = std::move(unlockedGames.front());
    unlockedGames.pop_front();
    return game;
}

std::optional<GameInfo> ProgressionData::lastGameAvailable() const {
    // Last in the list's own order, so the result depends on how `gamesAvailable` was filled.
    return gamesAvailable.empty() ? std::nullopt : std::optional(gamesAvailable.back());
}

bool ProgressionData::isAvailable(const GameInfo& game) const {
    return std::ranges::find(gamesAvailable, game) != gamesAvailable.end();
}

}  // namespace pellamor
