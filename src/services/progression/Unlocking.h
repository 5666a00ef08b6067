#pragma once

#include "services/user/User.h"

namespace pellamor {

/// Whether the player has reached the game's level. The game may still be coming soon.
inline bool isUnlocked(const GameInfo& game, const User& user) {
    return user.progression() && user.progression()->level->id >= game.requiredLevel;
}

}  // namespace pellamor
