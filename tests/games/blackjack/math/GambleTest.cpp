/*
 * Checks the odds of the two side games and the log that a gamble leaves. A gamble works on a
 * purse owned by the test: guesses change what is at risk, collecting moves coins to the won
 * total, and the history turns the steps into JSON.
 */
#include "games/blackjack/math/Gamble.h"

#include "core/utils/Coins.h"
#include "games/blackjack/math/SideGameOdds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace pellamor::blackjack {
namespace {

using nlohmann::json;

// The ace ranks above the king, and a multiplier is 12 divided by the number of winning ranks:
// seven ranks beat a 7, so 12 / 7 gives 1.71.
TEST(GambleTest, HiLoOdds) {
    const double higher[] = {0, 1, 1.09, 1.2, 1.33, 1.5, 1.71, 2, 2.4, 3, 4, 6, 12};
    const double lower[] = {1, 0, 12, 6, 4, 3, 2.4, 2, 1.71, 1.5, 1.33, 1.2, 1.09};
    for (int value = ACE; value <= KING; ++value) {
        EXPECT_DOUBLE_EQ(hiLoMultiplier(Guess::Higher, {value}), higher[value - 1]) << value;
        EXPECT_DOUBLE_EQ(hiLoMultiplier(Guess::Lower, {value}), lower[value - 1]) << value;
    }
    EXPECT_EQ(judgeGuess(Guess::Higher, {KING}, {ACE}), GuessResult::Right);
    EXPECT_EQ(judgeGuess(Guess::Lower, {3}, {ACE}), GuessResult::Wrong);
    EXPECT_EQ(gainOf(50, 1.71), 86);
    EXPECT_EQ(gainOf(10, 1.33), 13);
}

// Half of 7 collects 4 and leaves 3 at risk. The tie keeps the 3, and the win logs 3 + 3 * 12 =
// 39, stake included.
TEST(GambleTest, HiLoLogsEveryStep) {
    Purse purse{.winning = 7};
    Gamble gamble(SideGame::HiLo, purse);
    gamble.collectHalf();
    gamble.tie();
    gamble.win(12);
    gamble.lose();
    EXPECT_EQ(purse.won(), 4);
    EXPECT_EQ(json(gamble.history()), json::parse(R"({"bonus": "HI-LO", "won": 4, "steps": [
        {"action": "half collect", "totalCollected": 4, "collected": 4},
        {"action": "gamble", "totalCollected": 4, "won": false, "draw": true, "winnings": 0, "multiplier": 0, "gamble": 3},
        {"action": "gamble", "totalCollected": 4, "won": true, "draw": false, "winnings": 39, "multiplier": 12, "gamble": 3},
        {"action": "gamble", "totalCollected": 4, "won": false, "draw": false, "loss": 39}]})"));
}

TEST(GambleTest, FindTheKingLogsThePaymentWithoutTheGamble) {
    Purse purse{.winning = 100};
    Gamble gamble(SideGame::FindTheKing, purse);
    // The winnings logged here are the gain alone, 100 * 4 = 400, though the 500 collected next
    // includes the stake.
    gamble.win(kingMultiplier(5));
    gamble.collectAll();
    EXPECT_EQ(json(gamble.history()), json::parse(R"({"bonus": "Find the King", "won": 500, "steps": [
        {"action": "gamble", "totalCollected": 0, "won": true, "winnings": 400, "multiplier": 4, "gamble": 100},
        {"action": "full collect", "totalCollected": 500, "collected": 500}]})"));
}

TEST(GambleTest, ALongRunOfWinsSaturates) {
    Purse purse{.winning = 1000};
    Gamble gamble(SideGame::HiLo, purse);
    // Each pass multiplies the coins at risk by 13 and halves them, so without a cap 1000 would
    // pass 800 billion.
    for (int guess = 0; guess < 11; ++guess) {
        gamble.win(12);
        gamble.collectHalf();
    }
    gamble.collectAll();
    EXPECT_EQ(purse.won(), MAX_COINS);
}

}  // namespace

}  // namespace pellamor::blackjack
