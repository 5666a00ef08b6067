#pragma once

#include "services/net/Answer.h"
#include "services/user/BalanceChange.h"
#include "services/user/Bonuses.h"

#include <optional>

// The bonuses of the account that is logged in. Each request ends in exactly one of its two handlers, unless the
// owner has gone by then. Those that bring coins wait their turn behind the pending save.

namespace pellamor {

class Owner;

/// Redeems a daily bonus, or one that a friend shared.
void consumeBonus(const Owner& owner, BonusId bonusId, OnAnswer<BalanceChange> onDone, OnFailure onFailed);

struct HourlyBonusAnswer {
    BalanceChange balance;
    std::optional<HourlyBonusInfo> nextBonus;  ///< for the caller to hand to `User::setHourlyBonus`
};

void consumeHourlyBonus(const Owner& owner, BonusId bonusId, OnAnswer<HourlyBonusAnswer> onDone, OnFailure onFailed);

/// A bonus for the player's friends to collect from a post.
struct ShareBonus {
    BonusId id = 0;
    int prize = 0;
};

void getNewShareBonus(const Owner& owner, OnAnswer<ShareBonus> onDone, OnFailure onFailed);

}  // namespace pellamor
