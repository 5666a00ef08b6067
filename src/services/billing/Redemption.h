#pragma once

#include "platform/extensions/PurchaseInfo.h"
#include "services/analytics/Analytics.h"
#include "services/net/Answer.h"
#include "services/user/BalanceChange.h"

#include <vector>

namespace pellamor {

class Owner;

struct Sale {
    SaleTransaction transaction;
    SaleItem item;
};

struct Redemption {
    std::int64_t totalCoins = 0;  ///< 0 when there was nothing left to redeem
    std::vector<Sale> sales;      ///< for the caller to report to analytics
    BalanceChange balance;        ///< the user's `coinsBought` is already up to date
    std::string answer;           ///< the server's, for the log
};

/// Has the server turn purchases into coins, after the pending save: those given, those still kept on the device, and
/// whatever waits on the server. So after a login with `hasUnpaidProducts`, call it with an empty list.
/// A purchase is kept until the server has ruled on it; without a ruling, the next save asks again by itself.
void redeemPurchases(const Owner& owner, const std::vector<PurchaseInfo>& purchases, OnAnswer<Redemption> onDone,
                     OnFailure onFailed);

/// Whether the server has looked at the purchases and turned them down, as opposed to not getting that far.
bool isRuling(const RequestFailure& failure);

}  // namespace pellamor
