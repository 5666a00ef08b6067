/*
 * Lists coin packs, turns purchases into coins and coins into items, and uses items up. Purchases
 * take two steps: receipts are checked and recorded, then everything unredeemed on the account is
 * redeemed at once. Buying and using items subtract first and test for a negative result
 * afterwards, counting on the transaction to undo the change when they throw.
 */
#include "server/api/Handlers.h"
#include "server/api/Records.h"
#include "server/store/Purchases.h"
#include "server/store/Sandbox.h"
#include "server/utils/Refusal.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor::server::api {
namespace {

constexpr const char* CURRENCY = "USD";

/// A sale as the app passes it on to analytics.
Json saleRecord(const Purchase& purchase) {
    // The price is kept as text; parsed, 4.99 goes out as a number and not as a quoted string.
    const Json price = Json::parse(purchase.price);
    return {{"id", purchase.transactionId},
            {"affiliation", "Pellamor Dorere"},
            {"revenue", price},
            {"tax", 0},
            {"shipping", 0},
            {"currency", CURRENCY},
            {"item",
             {{"sku", purchases::productId(purchase.coins)},
              {"category", "Coins"},
              {"name", fmt::format("{} Coins", purchase.coins)},
              {"quantity", 1},
              {"price", price},
              {"currency", CURRENCY}}}};
}

const Item& namedItem(const GameData& data, const Json& fields) {
    const auto item = std::ranges::find(data.items, readInteger(fields, "itemId"), &Item::id);
    if (item == data.items.end()) {
        throw Refusal(Status::NotFound, "No such item.");
    }
    return *item;
}

}  // namespace

Json loadCoins(Call& call) {
    // The tail keeps its slash. The store is only checked by name: all three get the same packs.
    if (call.tail != "ios/" && call.tail != "android/" && call.tail != "facebook/") {
        throw Refusal(Status::NotFound, "No such store.");
    }
    Json packs = Json::array();
    for (const CoinPack& pack : call.tx.data.packs) {
        packs.push_back({{"current_amount", pack.coins},
                         {"price", pack.price},
                         {"most_popular", pack.mostPopular ? 1 : 0},
                         {"best_offer", pack.bestOffer ? 1 : 0}});
    }
    return {{"data", packs}};
}

Json consumePurchases(Call& call) {
    for (const Json& row : parseList(readText(call.fields, "data"))) {
        const std::string transactionId = readText(row, "tokenId");
        const std::string product = readText(row, "productId");
        // Has to come before `record`, since whatever is recorded gets redeemed below.
        sandbox::checkReceipt(readText(row, "orderId"), product, transactionId);
        purchases::record(call.tx, call.account.id, transactionId, purchases::packOf(call.tx.data, product));
    }

    Coins total = 0;
    Json sales = Json::array();
    // This may bring in purchases from elsewhere, such as those made by `pay`, so the answer can
    // list more sales than rows were sent.
    for (const Purchase& purchase : purchases::redeem(call.tx, call.account)) {
        total += purchase.coins;
        sales.push_back(saleRecord(purchase));
    }
    // Only the reported total is capped here; the balance is what `redeem` left in the account.
    return {{"data",
             {{"totalCoins", std::min(total, MAX_AMOUNT)},
              {"ga", sales},
              {"user", {{"coins", call.account.coins}, {"coins_bought", call.account.coinsBought}}}}}};
}

Json buyItems(Call& call) {
    Account& account = call.account;
    for (const Json& row : readList(call.fields, "items")) {
        const Item& item = namedItem(call.tx.data, row);
        const std::int64_t quantity = readInteger(row, "quantity", 1);
        account.coins -= item.price * quantity;
        // With 100 coins, rows of 60 and 50 leave 40 and then -10: the refusal also takes back the
        // items of the first row.
        if (account.coins < 0) {
            throw Refusal(Status::Conflict, "Not enough coins.");
        }
        accounts::addItems(call.tx, account.id, item.id, quantity);
    }
    accounts::save(call.tx, account);
    return {{"items", records::inventory(accounts::inventory(call.tx, account.id))},
            {"user", {{"coins", account.coins}}}};
}

Json useItem(Call& call) {
    const Item& item = namedItem(call.tx.data, call.fields);
    const int left = accounts::addItems(call.tx, call.account.id, item.id, -1);
    // From 1 the result is 0, which is fine; from 0 it is -1, and the refusal puts it back.
    if (left < 0) {
        throw Refusal(Status::Conflict, "There is none of that item left.");
    }
    return {{"item", records::itemQuantity(item.id, left)}};
}

}  // namespace pellamor::server::api
