/*
 * Checks when hourly and daily bonuses fall due, what they pay and that none pays twice, by
 * calling a running server over HTTP. A test takes a bonus object from a login or from the last
 * collection and sends its id back through collect(). Time passes only when a test adds to the
 * fixture's `now`, so waits of hours or days cost nothing.
 */
#include "server/ServerFixture.h"

#include <future>

namespace pellamor::server {
namespace {

class Bonuses : public ServerFixture {
protected:
    Json collectHourly(const Json& bonus) { return collect("user/consumeHourlyBonus/", bonus).json(); }
    Json collectDaily(const Json& bonus) { return collect("user/consumeBonus/", bonus).json(); }

    Reply collect(const std::string& path, const Json& bonus) {
        return device.post(device.own(path), {{"bonusId", bonus["id"].dump()}});
    }
};

void expectPrizeInPool(const Json& bonus) {
    // The pool travels as JSON text inside a string, so it needs a parse of its own.
    const Json pool = Json::parse(bonus["pool"].get<std::string>());
    EXPECT_EQ(pool.size(), 12);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), bonus["prize"]), 1) << bonus;
}

TEST_F(Bonuses, TheHourlyCycleEndsOnTheMegaWheelAndStartsAgain) {
    Json bonus = logInAs({.coins = 0, .level = 3})["hourlybonus"];
    EXPECT_EQ(bonus["nextTime"], 0);

    int coins = 0;
    // Thirteen rounds take the index from 0 to 5 twice and back to 0, so the wrap is seen two
    // times.
    for (int i = 0; i < 13; ++i) {
        ASSERT_EQ(bonus["index"], i % 6);
        if (bonus["index"] == 5) {
            expectPrizeInPool(bonus);
        } else {
            EXPECT_EQ(bonus["prize"], device.platform["levels"][2]["special_bonus"]);
        }
        coins += bonus["prize"].get<int>();
        const Json answer = collectHourly(bonus);
        EXPECT_EQ(answer["coins"], coins);
        EXPECT_EQ(collectHourly(bonus), answer) << "asking again pays nothing more";

        bonus = answer["next_bonus"];
        EXPECT_EQ(bonus["nextTime"], HOUR);
        now += HOUR / 2;
        EXPECT_EQ(collectHourly(bonus)["success"], false);
        // With this, 1800 + 1795 = 3595 seconds have passed, and the next round must still be paid
        // although five are left.
        now += HOUR / 2 - 5;  // a device's countdown that ran a little fast
    }
}

TEST_F(Bonuses, TheDailyStreakRunsFiveDaysAndBreaksOnAMissedOne) {
    // The first login makes the guest; sending its uuid again brings the later logins back to the
    // same account and streak.
    const Form guest = {{"uuid", device.login()["uuid"]}};
    // Days to add before a login, then the index it must show: {1, 1} after {1, 5} is the wrap
    // after the fifth day, and {2, 1} the fall back to 1 when a day is left out.
    const std::pair<int, int> daysLaterAndIndex[] = {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 1}, {1, 2}, {2, 1}};

    for (const auto& [daysLater, index] : daysLaterAndIndex) {
        now += daysLater * 24 * HOUR;
        const Json user = device.login(guest);
        const Json& bonus = user["dailybonus"]["current"];
        ASSERT_EQ(bonus["index"], index);
        expectPrizeInPool(bonus);

        const int coins = user["account"]["coins"].get<int>() + bonus["prize"].get<int>() + 500;
        EXPECT_EQ(bonus["bonus_prize"], 500);
        EXPECT_EQ(collectDaily(bonus)["coins"], coins);
        EXPECT_EQ(collectDaily(bonus)["coins"], coins);
        EXPECT_EQ(device.login(guest)["dailybonus"], Json::parse(R"({"pending": [], "current": null})"));
    }
}

TEST_F(Bonuses, UncollectedDailyBonusesStayPendingOldestFirst) {
    const Json daily = logInAs({.missedDailyBonuses = 2})["dailybonus"];

    ASSERT_EQ(daily["pending"].size(), 2);
    EXPECT_EQ(daily["pending"][0]["index"], 1);
    EXPECT_EQ(daily["current"]["index"], 3);
    EXPECT_EQ(collectDaily(daily["pending"][0])["success"], true);
}

TEST_F(Bonuses, OnlyTheOwnerCollectsAndOnlyOnTheRightPath) {
    const Json theirs = logInAs({});
    // This login moves the device to the new account, so device.own() below names `mine` even
    // where the bonus belongs to `theirs`.
    const Json mine = logInAs({.coins = 5, .hourlySecondsLeft = HOUR});

    EXPECT_EQ(collect("user/consumeBonus/", theirs["dailybonus"]["current"]).status, 404);
    EXPECT_EQ(collect("user/consumeHourlyBonus/", theirs["hourlybonus"]).status, 404);
    EXPECT_EQ(collect("user/consumeBonus/", mine["hourlybonus"]).status, 404);
    const Json shared = device.post(device.own("user/getNewShareBonusId/")).json()["bonus"];
    EXPECT_EQ(collect("user/consumeBonus/", shared).status, 404);
    EXPECT_EQ(account().coins, 5);
}

TEST_F(Bonuses, RacingRequestsPayOnce) {
    const Json bonus = logInAs({.coins = 0})["hourlybonus"];

    std::vector<std::future<Json>> answers;
    for (int i = 0; i < 16; ++i) {
        // A deferred task would run only at get(), one after another; std::launch::async lets the
        // requests overlap.
        answers.push_back(std::async(std::launch::async, [&] { return collectHourly(bonus); }));
    }
    for (auto& answer : answers) {
        // The account began at 0, so a second payment would show as twice the prize in some
        // answer.
        EXPECT_EQ(answer.get()["coins"], bonus["prize"]);
    }
}

TEST_F(Bonuses, TheBalanceSaturates) {
    const int most = std::numeric_limits<int>::max();
    // From one below the maximum, a prize above 1 would overflow an int if it were simply added.
    EXPECT_EQ(collectHourly(logInAs({.coins = most - 1})["hourlybonus"])["coins"], most);
}

TEST_F(Bonuses, TheSeedDecidesTheWheels) {
    const auto prizes = [this](std::uint64_t seed) {
        options.seed = seed;
        restart();
        return logInAs({.missedDailyBonuses = 9})["dailybonus"]["pending"];
    };
    options.dataFolder.clear();

    EXPECT_EQ(prizes(7), prizes(7));
    EXPECT_NE(prizes(7), prizes(8));
}

}  // namespace
}  // namespace pellamor::server
