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
};

/// Has the server turn purchases into coins, after the pending save. It also pays out whatever waits on the server,
/// so an empty list makes sense. A purchase stays among `keptPurchases` until the server has ruled on it.
///
///     if (user.hasUnpaidProducts()) { redeemPurchases(*this, keptPurchases(), onRedeemed, onFailed); }
void redeemPurchases(const Owner& owner, const std::vector<PurchaseInfo>& purchases, OnAnswer<Redemption> onDone,
                     OnFailure onFailed);

/// The purchases that were paid for on this device, in this run or an earlier one, and not yet redeemed.
std::vector<PurchaseInfo> keptPurchases();
/// Puts purchases among them. The store does this before it lets go of them.
void keepPurchases(const std::vector<PurchaseInfo>& purchases);

}  // namespace pellamor
