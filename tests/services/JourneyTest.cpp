/*
 * Takes one player from a guest login through a merge with a Facebook account, a purchase, gifts
 * and items, using the real services against the test server. Each step depends on the one before
 * and adjusts the expected balance, which is then compared with the device and the server. The
 * steps also gather the tokens, receipts and session ids they meet, and at the end none of these
 * may appear in the log.
 */
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "services/analytics/MobileAnalytics.h"
#include "services/billing/IosBilling.h"
#include "services/billing/Redemption.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/FacebookMobile.h"
#include "services/facebook/GiftRequests.h"
#include "services/items/ItemList.h"
#include "services/net/JsonLoader.h"
#include "services/notifications/PushNotifications.h"
#include "services/user/AccountRequests.h"
#include "support/ServicesTest.h"

namespace pellamor {
namespace {

/// One player's way through every service. Each step leaves the device and the server agreeing on the balance.
class Journey : public ServicesTest {
protected:
    /// Makes a request and waits for its answer.
    template <class Answer, class Request>
    Answer ask(Request request) {
        // The callbacks write into this local reply, so the request has to settle before it goes
        // out of scope. A request that failed leaves no answer, and value() then throws and ends
        // the journey at that step.
        Reply<Answer> reply;
        request(reply.onDone(), reply.onFailed());
        settle();
        return reply.answer.value();
    }

    void expectCoins(int expected) {
        EXPECT_EQ(user->coins(), expected);
        EXPECT_EQ(stored().coins, expected);
    }

    void playAsGuest() {
        user->load();
        settle();
        // These exist only once the login has been answered. Each login brings its own session id,
        // so connectAndMerge adds another.
        secrets.insert(secrets.end(), {getBag("uuid").value(), JsonLoader::sessionId()});
        const DailyBonusEntry daily = user->dailyBonus().value().current.value();
        // Worked out before the bonus is applied: the present balance, both parts of the daily
        // prize, and 55 for the round below, which stakes 20 and wins 75.
        coins = user->coins() + daily.prize + daily.bonusPrize + 55;
        ask<BalanceChange>(std::bind_front(consumeBonus, std::cref(caller), daily.id)).apply();

        user->debit(20);
        user->credit(75);
        user->save();
        // Logged under the guest's account. After the merge it must be the one round of the joined
        // account.
        UserLogger::getInstance().logRound({user->uid(), 1, 1, 20, 20, user->coins()});
    }

    void connectAndMerge() {
        // A merge adds the two balances, so the coins of the prepared Facebook account go on top
        // of the guest's.
        coins += static_cast<int>(probe.account(probe.prepareAccount({.facebook = true}).id).coins);
        // Accepts the merge at once, in place of asking the player.
        user->setFacebookMergeAccount([](const Callback& accept, auto&&...) { accept(); });
        // Has to be registered before the status is requested. Passing the guest's uuid along with
        // the token tells the server which two accounts to join.
        FacebookBridge::addCallback(fb::SET_LOGIN_STATUS, &caller, [this](const LoginStatus& status) {
            user->load(status.accessToken, getBag("uuid").value());
        });
        FacebookBridge::call(fb::GET_LOGIN_STATUS, nullptr);
        settle();
        secrets.insert(secrets.end(), {user->facebookAccessToken(), JsonLoader::sessionId()});
        EXPECT_TRUE(user->justMerged());
        EXPECT_EQ(stored().rounds.size(), 1u);
        expectCoins(coins);
    }

    void buyAPack() {
        std::vector<PurchaseInfo> bought;
        Billing& store = Billing::create<IosBilling>(secrets.emplace_back("the-shared-secret"));
        // The handler is set before the purchase starts, and the run of two seconds gives the
        // store time to approve it. With nothing bought, at(0) throws.
        store.buyCoinsResponse(caller, [&](const auto& purchases) { bought = purchases; }, {});
        store.setCoins({{.currentAmount = 10000, .price = "0.99"}});
        store.buyCoin(10000);
        runFor(2);
        secrets.insert(secrets.end(), {bought.at(0).transactionReceipt, bought.at(0).signature});
        ask<Redemption>(std::bind_front(redeemPurchases, std::cref(caller), bought)).balance.apply();
        expectCoins(coins += 10000);
    }

    void exchangeGifts() {
        // Each friend answers with a gift of the same kind: the coin gift pays 1000 and the other
        // gives 5 free plays.
        FacebookBridge::call(fb::GIFT_FRIENDS, {"100000000000002"}, "coin");
        FacebookBridge::call(fb::GIFT_FRIENDS, {"100000000000003"}, "freespin");
        settle();
        for (const AppRequest& gift :
             ask<std::vector<AppRequest>>(std::bind_front(getAppRequests, std::cref(caller)))) {
            ask<CollectedGift>(std::bind_front(collectGift, std::cref(caller), gift.id)).balance.apply();
        }
        expectCoins(coins += 1000);
        EXPECT_EQ(user->pendingFreeplays(), 5);
        EXPECT_GT(ask<ShareBonus>(std::bind_front(getNewShareBonus, std::cref(caller))).prize, 0);
    }

    void buyAndUseAnItem() {
        const ItemRef item = ItemList::getItem(1);
        // The second entry keeps the quantity it is made with; the expected cost covers only the
        // three of item 1. Using one of them leaves 2.
        std::vector basket{StoreItem(item), StoreItem(ItemList::getItem(2))};
        basket[0].quantity = 3;
        ask<BoughtItems>(std::bind_front(ItemList::buyItems, std::cref(caller), basket)).balance.apply();
        ItemList::updateUserItems(*user,
                                  {ask<ItemQuantity>(std::bind_front(ItemList::useItem, std::cref(caller), *item))});
        EXPECT_EQ(user->getItem(1).quantity, 2);
        expectCoins(coins -= 3 * item->price);
    }

    // The balance the player should have, kept by hand so that it doesn't rely on what the
    // services report.
    int coins = 0;
    // Starts with the push token; the steps append whatever else must stay out of the log.
    std::vector<std::string> secrets{"sandbox-push-token"};
};

TEST_F(Journey, FromANewGuestToAConnectedCustomerWithNoSecretInTheLog) {
    FacebookBridge::setProvider(make<FacebookMobile>());
    MobileAnalytics::initialize();
    PushNotifications::start();

    playAsGuest();
    connectAndMerge();
    buyAPack();
    exchangeGifts();
    buyAndUseAnItem();

    // Loads everything from the server again, so a balance, item or exclusion that lived only on
    // the device would show up as a difference.
    user->load(user->facebookAccessToken());
    settle();
    expectCoins(coins);
    EXPECT_EQ(user->getItem(1).quantity, 2);
    EXPECT_THAT(user->excludedIds(), testing::UnorderedElementsAre("100000000000002", "100000000000003"));

    // Proves that requests were logged with their parameters; otherwise an empty log would pass
    // the search for secrets.
    EXPECT_THAT(logged->all, testing::HasSubstr("access/merge with params"));
    for (const std::string& secret : secrets) {
        EXPECT_EQ(logged->all.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace pellamor
