/*
 * Checks how balances, rounds and bonuses of a logged-in user reach the server. A save() doesn't
 * send at once: the upload leaves about a second after the last save of a burst, or sooner when a
 * bonus, another login or the exit depends on it. Results are read back from the server's account.
 */
#include "services/progression/GameProgression.h"
#include "services/user/AccountRequests.h"
#include "support/ServicesTest.h"

namespace pellamor {
namespace {

using server::Fault;
using testing::ElementsAre;

class Saving : public ServicesTest {
protected:
    void win(int coins) {
        user->credit(coins);
        user->save();
    }

    void playRound(int coins) {
        win(coins);
        UserLogger::getInstance().logRound({user->uid(), 1, 1, 1, 0, user->coins()});
    }

    void collectBonus() { consumeHourlyBonus(caller, user->hourlyBonus()->id, bonus.onDone(), bonus.onFailed()); }

    // Logs in before prize is initialised from the user's hourly bonus, so the order of these
    // members matters.
    server::PreparedAccount account = logIn({.coins = 100});
    int prize = user->hourlyBonus()->prize;
    Reply<HourlyBonusAnswer> bonus;
};

TEST_F(Saving, UploadsABurstOnceASecondAfterItsLastSaveAndWithoutTheDebt) {
    for (int count = 0; count < 3; ++count) {
        runFor(0.6);
        win(10);
    }
    // 130 coins less 170 is a debt of 40, which is uploaded as 0.
    user->debit(170, true);
    user->setPendingFreeplays(2);
    GameProgression::addcoins(*user, 1000);
    runFor(0.9);
    EXPECT_THAT(takePaths(), ElementsAre());
    runFor(3);
    EXPECT_THAT(takePaths(), ElementsAre("user/update/"));
    EXPECT_EQ(stored().coins, 0);
    EXPECT_EQ(stored().freeplays, 2);
    EXPECT_EQ(stored().xp, user->progression()->xp);
}

TEST_F(Saving, AFailedUpdateIsNotResentButNoBalanceIsAskedForOverIt) {
    probe.setFault("user/update", Fault::Status500);
    win(50);
    runFor(10);
    EXPECT_THAT(takePaths(), ElementsAre("user/update/"));

    // The bonus first needs the failed update to go through. It fails again, so consumeHourlyBonus
    // is not sent; its balance would otherwise be reckoned without the 50 coins the server hasn't
    // got.
    collectBonus();
    settle();
    EXPECT_THAT(takePaths(), ElementsAre("user/update/"));
    EXPECT_TRUE(bonus.failure);

    probe.setFault("user/update", Fault::Off);
    collectBonus();
    settle();
    EXPECT_EQ(stored().coins, 150 + prize);
}

TEST_F(Saving, ABonusWaitsForTheSaveAndNeitherOverwritesTheOther) {
    win(50);
    collectBonus();
    user->credit(7);
    settle();
    EXPECT_THAT(takePaths(), ElementsAre("user/update/", "user/consumeHourlyBonus/"));
    EXPECT_EQ(user->coins(), 157);

    win(3);
    runFor(2);
    EXPECT_EQ(stored().coins, 160 + prize) << "coins that are not shown yet are saved all the same";

    // Applying the same answer twice must add the prize once.
    bonus.answer->balance.apply();
    bonus.answer->balance.apply();
    EXPECT_EQ(user->coins(), 160 + prize);
    EXPECT_EQ(bonus.answer->nextBonus->index, 1);
}

TEST_F(Saving, ABonusArrivesWhenItsCallerHasGone) {
    collectBonus();
    caller.dispose();
    settle();
    EXPECT_FALSE(bonus.answer || bonus.failure);
    // With nobody left to call apply(), the prize shows in the balance on arrival.
    EXPECT_EQ(user->coins(), 100 + prize);
}

TEST_F(Saving, ARefusalCarriesTheServersWords) {
    logIn({.hourlySecondsLeft = 3000});
    collectBonus();
    settle();
    EXPECT_TRUE(bonus.failure.value().refused);
    EXPECT_NE(bonus.failure->error, "");
}

TEST_F(Saving, AnotherLoginFirstSendsWhatIsWaitingAndInheritsNoBonus) {
    collectBonus();
    settle();
    playRound(25);
    logIn({.coins = 9});
    // This answer belongs to the previous account, so applying it must leave the new one's 9 coins
    // alone.
    bonus.answer->balance.apply();
    EXPECT_EQ(user->coins(), 9);
    EXPECT_EQ(probe.account(account.id).coins, 125 + prize);
    EXPECT_EQ(probe.account(account.id).rounds.size(), 1u);
}

TEST_F(Saving, ExitingSendsTheRoundThatAGameSettlesThenBehindTheSaveUnderWay) {
    win(1);
    // Waits until the first save is on its way, so the 10 and the 200 coins have to queue behind
    // it. 100 + 1 + 10 + 200 = 311 must be stored by the time exit() returns.
    runUntil([] { return HttpClient::instance().isBusy(); });
    playRound(10);
    Application::instance().on(Application::EXITING, &caller, [this] { playRound(200); });
    Application::instance().exit();
    EXPECT_EQ(stored().coins, 311);
    EXPECT_EQ(stored().rounds.size(), 2u);
}

TEST_F(Saving, ExitingSendsWhatAFailedUpdateLeftBehind) {
    probe.setFault("user/update", Fault::Status500);
    win(50);
    runFor(3);
    probe.setFault("user/update", Fault::Off);
    Application::instance().exit();
    EXPECT_EQ(stored().coins, 150);
}

}  // namespace
}  // namespace pellamor
