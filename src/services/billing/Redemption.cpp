#include "services/billing/Redemption.h"

#include "core/Config.h"
#include "services/billing/KeptPurchases.h"
#include "services/user/AccountSync.h"
#include "services/user/User.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor {
namespace {

Sale readSale(const Json& row) {
    const Json& item = json::at(row, "item");
    const std::string id = json::get(row, "id", "");
    return {{id, json::get(row, "affiliation", ""), json::get(row, "revenue", 0.0), json::get(row, "tax", 0.0),
             json::get(row, "shipping", 0.0), json::get(row, "currency", "USD")},
            {id, json::get(item, "sku", ""), json::get(item, "category", ""), json::get(item, "name", ""),
             json::get(item, "quantity", 0), json::get(item, "price", 0.0), json::get(item, "currency", "")}};
}

Redemption readRedemption(const Json& answer, const RedemptionRows& rows) {
    const Json& data = json::require(answer, "data");
    const Json& account = json::require(data, "user");
    const auto coins = json::required<std::int64_t>(account, "coins");
    const auto bought = std::max<std::int64_t>(json::required<std::int64_t>(account, "coins_bought"), 0);
    std::vector<Sale> sales = json::list(data, "ga", readSale);
    KeptPurchases::instance().forget(rows);

    AccountSync& sync = AccountSync::instance();
    User* user = sync.user();
    if (!user) {
        return {.answer = json::write(answer)};
    }
    // No save overwrites the bought total, so unlike `totalCoins` it also tells of a pack whose first answer got lost.
    const std::int64_t total = std::max<std::int64_t>(bought - std::max<std::int64_t>(user->coinsBought(), 0), 0);
    user->setCoinsBought(bought);
    return {total, std::move(sales), sync.receiveBalance(coins, total), json::write(answer)};
}

std::string path() {
    return config().isIOS ? "payment/consumeApplePurchase/" : "payment/consumeAndroidPurchase/";
}

FormFields fieldsOf(const RedemptionRows& rows) {
    return {{"data", json::write(rows)}};
}

AnswerReader readerOf(const RedemptionRows& rows, OnAnswer<Redemption> onDone = {}) {
    return readInto([rows](const Json& answer) { return readRedemption(answer, rows); }, std::move(onDone));
}

void followUp(const RedemptionRows& rows, const RequestFailure& failure);

/// The line asks again by itself until an answer comes; a ruling is left to us.
void followUpRepeat(const RedemptionRows& rows, const RequestFailure& failure) {
    if (isRuling(failure)) {
        followUp(rows, failure);
    }
}

void followUp(const RedemptionRows& rows, const RequestFailure& failure) {
    AccountSync& sync = AccountSync::instance();
    if (!isRuling(failure)) {
        // Soon, so that a pack that the server may have paid shows without waiting for the game to save.
        sync.repeatBeforeSave(path(), fieldsOf(rows), readerOf(rows), std::bind_front(followUpRepeat, rows));
        sync.save();
    } else if (rows.size() <= 1) {
        KeptPurchases::instance().forget(rows);
    } else {
        // One bad row has the whole list turned down, and must not take the others with it.
        for (const RedemptionRow& row : rows) {
            const RedemptionRows alone{row};
            sync.request(sync, path(), fieldsOf(alone), readerOf(alone), std::bind_front(followUp, alone));
        }
    }
}

}  // namespace

bool isRuling(const RequestFailure& failure) {
    constexpr int RULINGS[] = {400, 404, 409};
    return std::ranges::count(RULINGS, failure.status) > 0;
}

void redeemPurchases(const Owner& owner, const std::vector<PurchaseInfo>& purchases, OnAnswer<Redemption> onDone,
                     OnFailure onFailed) {
    KeptPurchases& kept = KeptPurchases::instance();
    kept.keep(purchases);
    RedemptionRows rows = kept.rows();
    for (const PurchaseInfo& purchase : purchases) {
        if (RedemptionRow row = RedemptionRow::of(purchase); std::ranges::count(rows, row) == 0) {
            rows.push_back(std::move(row));
        }
    }
    // On behalf of the line rather than the caller: a failure has to be followed up even when the caller has gone.
    AccountSync& sync = AccountSync::instance();
    const OnAnswer<Redemption> tellDone =
        owner.guard([onDone = std::move(onDone)](const Redemption& redemption) { callIfSet(onDone, redemption); });
    sync.request(sync, path(), fieldsOf(rows), readerOf(rows, tellDone),
                 [rows, alive = owner.lifeline(), onFailed = std::move(onFailed)](const RequestFailure& failure) {
                     followUp(rows, failure);
                     if (alive.isAlive()) {
                         callIfSet(onFailed, failure);
                     }
                 });
}

}  // namespace pellamor
