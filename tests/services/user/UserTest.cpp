/*
 * Checks how a User keeps coins, debt, the daily bonus and items, and when it tells its observers.
 * Watcher counts the updates, and its callback lets a test act in the middle of a notification.
 * Registering alone already brings one update, so the counts start from 1. The first test creates
 * no Runtime; the others use the RuntimeTest fixture.
 */
#include "services/user/User.h"

#include "core/utils/Coins.h"
#include "services/items/ItemList.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

struct Watcher : Owner, IUserObserver {
    void userUpdate(User& /*user*/) override {
        ++updates;
        callIfSet(onUpdate);
    }

    int updates = 0;
    Callback onUpdate;
};

TEST(User, DebitsAndCreditsWithoutARuntime) {
    struct Case {
        int debit;
        bool allowNegative;
        std::int64_t credit;
        std::array<int, 4> coinsDebtCollectedUpdates;
    };
    // With 100 coins, a debit of 130 that may go negative leaves a debt of 30. A credit of 50 pays
    // that first, so 20 coins remain and 20 count as collected. A refused debit or credit sends no
    // update, and a huge credit stops at MAX_COINS.
    const Case cases[] = {
        {-5, false, -5, {100, 0, 0, 0}}, {150, false, 0, {100, 0, 0, 0}},
        {100, false, 0, {0, 0, 0, 1}},   {150, true, 0, {0, 50, 0, 1}},
        {150, true, 10, {0, 40, 0, 2}},  {150, true, 50, {0, 0, 0, 2}},
        {130, true, 50, {20, 0, 20, 2}}, {0, false, 1LL << 40, {MAX_COINS, 0, MAX_COINS, 1}},
    };
    for (const Case& each : cases) {
        User user;
        Watcher watcher;
        user.setCoins(100);
        user.registerObserver(watcher);
        user.debit(each.debit, each.allowNegative);
        user.credit(each.credit);
        EXPECT_EQ((std::array{user.coins(), user.coinsInDebit(), user.coinsCollected(), watcher.updates - 1}),
                  each.coinsDebtCollectedUpdates)
            << "debit " << each.debit << ", credit " << each.credit;
    }
}

using UserRecord = RuntimeTest;

TEST_F(UserRecord, NotifiesOnlyOnceChangedOrForced) {
    User user;
    Watcher watcher;
    user.registerObserver(watcher);
    user.notify();
    EXPECT_EQ(watcher.updates, 1);
    user.notify(true);
    user.setCoins(0);
    user.notify();
    EXPECT_EQ(watcher.updates, 4);
}

TEST_F(UserRecord, ObserversMayLeaveOrDieDuringANotification) {
    User user;
    Watcher first;
    Watcher removed;
    Watcher last;
    auto destroyed = std::make_unique<Watcher>();
    for (Watcher* watcher : {&first, &removed, destroyed.get(), &last}) {
        user.registerObserver(*watcher);
    }
    // Leaving before credit(1) keeps this callback from entering itself again through the update
    // that the credit sends.
    first.onUpdate = [&] {
        user.unregisterObserver(first);
        user.unregisterObserver(removed);
        destroyed.reset();
        user.credit(1);
    };
    user.notify(true);
    // `last` counts its registration, the nested credit and the outer notification.
    EXPECT_EQ((std::array{first.updates, removed.updates, last.updates}), (std::array{2, 1, 3}));
}

TEST_F(UserRecord, HandsOutTheDailyBonusOnce) {
    User user;
    user.setDailyBonus(DailyBonus{});
    EXPECT_FALSE(user.hasDailyBonus());
    user.setDailyBonus(DailyBonus{{}, DailyBonusEntry{}});
    EXPECT_TRUE(user.hasDailyBonus());
    EXPECT_TRUE(user.dailyBonus());
    EXPECT_FALSE(user.dailyBonus());
    EXPECT_FALSE(user.hasDailyBonus());
}

TEST_F(UserRecord, OwnsItemsThatTheCatalogueMayLack) {
    ItemList::initialize({{.id = 1, .name = "Joker's  +1", .description = "joker"}});
    User user;
    // A later entry replaces the quantity, so item 1 ends at 3 and not 5, and a zero leaves item 9
    // listed.
    ItemList::updateUserItems(user, {{9, 4}, {1, 2}, {1, 3}, {9, 0}});
    ASSERT_EQ(user.items().size(), 2u);
    EXPECT_EQ(user.getItem(9).item, nullptr);
    EXPECT_EQ(user.getItem(1).quantity, 3);
    EXPECT_EQ(user.getItem(1).item, ItemList::getItemByDescription("joker"));
    EXPECT_EQ(user.getItem(1).item->underscoredName(), "joker_s___1");
}

}  // namespace
}  // namespace pellamor
