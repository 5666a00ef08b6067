/*
 * Checks that purchases are credited once, that items are paid for with coins and that a refused
 * request changes nothing. purchase() builds a transaction, redeem() sends a list of them and
 * buy() spends coins on items. Balances carry over from step to step, so the order of the requests
 * within a test matters.
 */
#include "server/ServerFixture.h"

namespace pellamor::server {
namespace {

Json purchase(const std::string& transaction, int coins) {
    // For 10000 coins this is "10000_pellamor_coins". The receipt below repeats it, so the two
    // agree unless a test alters one.
    const std::string product = std::to_string(coins) + "_pellamor_coins";
    return {{"tokenId", transaction},
            {"productId", product},
            {"orderId", "sandbox-receipt." + product + "." + transaction}};
}

class Shop : public ServerFixture {
protected:
    Reply redeem(const std::vector<Json>& rows) {
        return device.post("payment/consumeApplePurchase/", {{"data", Json(rows).dump()}});
    }

    // A quantity is Json so that a test can send text as well as a number.
    Reply buy(const std::vector<std::pair<int, Json>>& basket) {
        Json items = Json::array();
        for (const auto& [item, quantity] : basket) {
            items.push_back({{"itemId", item}, {"quantity", quantity}});
        }
        return device.postJson("item/buyItems", {{"items", items}});
    }
};

TEST_F(Shop, EveryListedPackIsCreditedOnce) {
    logInAs({.coins = 0});
    const Json packs = device.post("payment/loadcoins/ios/?order=true").json()["data"];
    ASSERT_FALSE(packs.empty());

    int bought = 0;
    for (const Json& pack : packs) {
        const int coins = pack["current_amount"];
        const Json row = purchase("transaction-" + std::to_string(coins), coins);
        bought += coins;

        const Json data = redeem({row, row}).json()["data"];
        EXPECT_EQ(data["totalCoins"], coins);
        EXPECT_EQ(data["user"], Json({{"coins", bought}, {"coins_bought", bought}}));
        ASSERT_EQ(data["ga"].size(), 1);
        // The revenue is a number and the price a string, so the number's text is compared.
        EXPECT_EQ(data["ga"][0]["revenue"].dump(), pack["price"]);
        EXPECT_EQ(redeem({row}).json()["data"]["totalCoins"], 0);
    }

    restart();
    logInAs({.coins = 0});
    // The loop used this transaction id for the pack of 10000, so it must stay spent after a
    // restart and for another account.
    EXPECT_EQ(redeem({purchase("transaction-10000", 10000)}).json()["data"]["user"]["coins"], 0);
}

TEST_F(Shop, OneBadRowRefusesTheWholeRedemption) {
    logInAs({.coins = 0});
    const Json good = purchase("transaction-1", 10000);
    Json upgraded = purchase("transaction-2", 10000);
    // The receipt still names 10000 coins, so claim and receipt disagree.
    upgraded["productId"] = "1200000_pellamor_coins";

    EXPECT_EQ(redeem({good, upgraded}).status, 400);
    EXPECT_EQ(redeem({good, purchase("", 10000)}).status, 400);
    EXPECT_EQ(redeem({good, 7}).status, 400);
    EXPECT_EQ(redeem({good, purchase("transaction-3", 999999)}).status, 404);
    EXPECT_EQ(redeem({}).json()["data"]["user"]["coins"], 0);
    // Still worth its full 10000: none of the refusals above used up the transaction.
    EXPECT_EQ(redeem({good}).json()["data"]["totalCoins"], 10000);
}

TEST_F(Shop, APagePaymentWaitsForTheNextRedemption) {
    const Form player = {{"access_token", PLAYER_TOKEN}};
    const Form payment = {{"access_token", PLAYER_TOKEN}, {"method", "POST"}, {"amount", "25000"}};
    EXPECT_EQ(device.post("sandbox/graph/me/payments", payment).json()["status"], "completed");

    EXPECT_EQ(device.login(player)["has_unpaid_products"], true);
    EXPECT_EQ(redeem({}).json()["data"]["totalCoins"], 25000);
    EXPECT_EQ(device.login(player)["has_unpaid_products"], false);
}

TEST_F(Shop, ItemsAreBoughtWithCoinsAndUsedUp) {
    options.dataPatch = R"({"items": [{"id": 1, "price": 50}, {"id": 2, "price": 100}]})";
    restart();
    logInAs({.coins = 250});

    // 2 * 50 + 2 * 100 = 300 is more than the 250 at hand.
    EXPECT_EQ(buy({{1, 2}, {2, 2}}).status, 409);
    // The price is 214748364700, which in 32 bits would wrap to -100 and look affordable.
    EXPECT_EQ(buy({{2, 2147483647}}).status, 409);
    // With -1 the basket would come to 50 - 100 = -50 and add coins.
    EXPECT_EQ(buy({{1, 1}, {2, -1}}).status, 400);
    EXPECT_EQ(buy({{1, 1}, {3, 1}}).status, 404);
    EXPECT_EQ(device.postJson("item/useItem", {{"itemId", 1}}).status, 409);

    const Json bought = buy({{1, "2"}, {2, 1}}).json();
    // 250 - 2 * 50 - 100 = 50, which also shows that the refused baskets cost nothing.
    EXPECT_EQ(bought["user"]["coins"], 50);
    EXPECT_EQ(bought["items"], Json::parse(R"([{"iditem": 1, "quantity": 2}, {"iditem": 2, "quantity": 1}])"));

    EXPECT_EQ(device.postJson("item/useItem", {{"itemId", 2}}).json()["item"], Json({{"iditem", 2}, {"quantity", 0}}));
    EXPECT_EQ(device.postJson("item/useItem", {{"itemId", 2}}).status, 409);
    // A used-up item keeps its entry, with a quantity of 0.
    EXPECT_EQ(account().items, (std::map<int, int>{{1, 2}, {2, 0}}));
}

}  // namespace
}  // namespace pellamor::server
