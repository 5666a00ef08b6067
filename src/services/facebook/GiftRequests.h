#pragma once

#include "scenes/display/renderers/RowRecords.h"
#include "services/net/Answer.h"
#include "services/user/BalanceChange.h"

#include <vector>

// The gifts that wait for the Facebook account that is logged in. Each request ends in exactly one of its two
// handlers, unless the owner has gone by then. A shared bonus is redeemed with `consumeBonus`.

namespace pellamor {

class Owner;

void getAppRequests(const Owner& owner, OnAnswer<std::vector<AppRequest>> onDone, OnFailure onFailed);

struct CollectedGift {
    std::string type;  ///< "coin" or "play"
    BalanceChange balance;
    int freeplays = 0;  ///< for "play": the new count, which the user already has
};

/// Waits its turn behind the pending save.
void collectGift(const Owner& owner, const std::string& giftId, OnAnswer<CollectedGift> onDone, OnFailure onFailed);

}  // namespace pellamor
