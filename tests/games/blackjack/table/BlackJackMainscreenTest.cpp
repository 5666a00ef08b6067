/*
 * Plays whole rounds at the table by touch and checks balances, shares and the stored record. The
 * rank strings name the cards in drawing order: two passes over the spots and the dealer, then
 * whatever splits, hits, doubles and the dealer take. Sums such as 1000 - 300 + 400 + 100 take off
 * the stakes and add what each hand returns, bet included. finishRound waits until bets are open
 * again, so an unexpected offer or an unanswered hand fails there.
 */
#include "games/blackjack/BlackjackTest.h"

namespace pellamor::blackjack {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using TableTest = BlackjackTest;

TEST_F(TableTest, BetsStopAtTheBalanceAndCanBeTakenBack) {
    user->setCoins(30);
    tap("button-bet-hand-2");
    EXPECT_FALSE(isLive("button-bet")) << "no chip is picked yet";
    tap("button-chip-blue");
    tap("button-bet-hand-2");
    tap("button-bet-hand-1");
    // The chip of 20 fits into 30 coins once; the tap on the other spot finds 10 left and adds
    // nothing.
    EXPECT_EQ(game->purse().stake, 20);
    tap("hand-2-chips");
    EXPECT_FALSE(isLive("button-bet"));
    tap("button-bet-hand-1");
    EXPECT_EQ(text("textfield-info"), "20 added to Hand 1");

    // The balance shrinks after the bet was laid, so the stake has to be checked again at the
    // deal.
    user->setCoins(10);
    tap("button-bet");
    EXPECT_EQ(user->coins(), 10) << "no round starts without its stake";
}

TEST_F(TableTest, RepeatedBetTakesFurtherChipsAndNeedsTheBalance) {
    deal("31", "T T T  7 7 9");
    tap("button-stand");
    tap("button-stand");
    EXPECT_EQ(finishRound(), 800);

    // Repeating lays 200 and the magenta chip adds 500. Losing all three hands leaves 100, too
    // little to repeat the 700.
    tap("button-repeat-bet");
    tap("button-chip-magenta");
    tap("button-bet-hand-2");
    stack("T T T T  7 7 7 9");
    tap("button-bet");
    for (int hand = 0; hand < 3; ++hand) {
        tap("button-stand");
    }
    EXPECT_EQ(finishRound(), 100);
    EXPECT_FALSE(isLive("button-repeat-bet"));
}

TEST_F(TableTest, RoundRecordListsHandsAsTheyLeftAndOnlyTheDealtStake) {
    // Hand 2 has a natural against the 7 and leaves first, hand 1 busts with T 6 K = 26, and the
    // doubled hand 3 waits for the dealer. The record below keeps that order.
    deal("321", "5 A T 7  6 K 6 T  9  K");
    tap("button-double-down");
    tap("button-hit");
    EXPECT_EQ(finishRound(), 1000 - 400 + 250 + 400);
    EXPECT_THAT(shares, ElementsAre("blackjack_blackjack"));
    EXPECT_EQ(user->coinsCollected(), 0);

    const json round = loggedRound();
    EXPECT_EQ(round["spent_total"], 300);
    EXPECT_EQ(round["won_total"], 650);
    // The 700 is the balance after the deal. The 100 added by doubling shows in neither this nor
    // the spent total: 700 + 650 - 100 = 1250.
    EXPECT_EQ(round["coins_start"], 700);
    EXPECT_EQ(round["coins_end"], 1250);
    const json& lottery = round["lottery"];
    EXPECT_EQ(lottery["bonus"], nullptr);
    EXPECT_EQ(lottery["dealer"], json::parse(R"({"score": 17, "cards": ["7/clubs", "10/diamonds"]})"));
    ASSERT_EQ(lottery["player"].size(), 3U);
    EXPECT_EQ(lottery["player"][0]["payment"], 150);
    EXPECT_EQ(lottery["player"][1]["score"], 26);
    EXPECT_EQ(lottery["player"][2], json::parse(R"({"score": 20, "cards": ["5/clubs", "6/clubs", "9/clubs"],
        "totalBet": 200, "payment": 200, "doubledDown": true,
        "bonus": false, "doubleBonus": false, "insurance": 0, "evenMoney": false})"));
}

TEST_F(TableTest, DoubleThatEndsOn21MovesOnExactlyOnce) {
    deal("32", "5 A T  6 6 7  K");
    tap("button-double-down");
    // 5 6 K is both a finished double and a 21. If each moved the turn on, hand 2 would be passed
    // over and no stand button would come.
    ASSERT_TRUE(await("button-stand"));
    EXPECT_EQ(text("hand-2-score"), "7 / 17");
    tap("button-stand");
    EXPECT_EQ(finishRound(), 1000 - 300 + 400 + 100);
}

TEST_F(TableTest, SplitAcesTakeOneCardAndPayEvenly) {
    // The split hands become A K and A 5 with no further move. Against the dealer's 20 the first
    // returns 200 rather than 250, and the second loses.
    deal("2", "A 6 A T  K 5  4");
    tap("button-split");
    EXPECT_EQ(finishRound(), 1000 - 200 + 200);
}

TEST_F(TableTest, ASplitHandStandsAboveTheOneItCameFromByItsTilt) {
    struct Case {
        std::string spot;
        Point cards;
        Point chips;
    };
    const Case cases[] = {
        {"3", {-15, -60}, {35, -10}},  // tilted -15 degrees
        {"2", {0, -60}, {-40, 0}},
        {"1", {15, -60}, {-35, -10}},  // tilted 15 degrees
    };
    for (const auto& [spot, cards, chips] : cases) {
        SCOPED_TRACE(spot);
        // The dealer's 16 takes a card that is not named here, so the balance after the round is
        // not checked.
        deal(spot, "8 6 8 T  3 5");
        const std::string hand = "hand-" + spot;
        const Point parent = game->descendant(hand).position();
        const Point parentChips = game->descendant(hand + "-chips").position();
        tap("button-split");
        ASSERT_TRUE(await("button-stand"));
        const Point split = game->descendant(hand + "-split").position();
        EXPECT_EQ(split, parent + cards);
        EXPECT_EQ(game->descendant(hand + "-split-chips").position(), parentChips + chips);
        // The outer parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(game->descendant(hand + "-split-score").position(), (split + Point{-10, -35}));
        tap("button-stand");
        tap("button-stand");
        finishRound();
        nextCards.clear();
    }
}

TEST_F(TableTest, SplitCopiesTheInsuranceChipsAsABet) {
    deal("2", "8 A 8 6  T 8");
    tap("button-insurance-yes");
    tap("button-split");
    ASSERT_TRUE(await("button-stand"));
    EXPECT_EQ(text("hand-2-split-score"), "18");
    tap("button-stand");
    EXPECT_FALSE(isLive("button-split"));
    tap("button-stand");
    // The split matches the whole 150 of bet and insurance. Its 18 beats the soft 17 and returns
    // 300, while 8 8 loses.
    EXPECT_EQ(finishRound(), 1000 - 300 + 300);
}

TEST_F(TableTest, InsuranceWaitsForCoinsAndEvenMoneyEarnsNoBonus) {
    int storeOpenings = 0;
    game->on(Game::BUY_COINS, &caller, [&] { ++storeOpenings; });
    // Two bets leave 40, short of the 50 for insurance, so the first yes opens the store and the
    // offer stays up.
    user->setCoins(240);
    deal("31", "T A A  5 B K");
    tap("button-insurance-yes");
    EXPECT_EQ(storeOpenings, 1);
    user->setCoins(50);
    tap("button-insurance-yes");
    tap("button-even-money-yes");
    tap("button-stand");
    // Even money returns 200; the insured hand gets its 150 back with 200 on top.
    EXPECT_EQ(finishRound(), 200 + 350);
    EXPECT_THAT(shares, ElementsAre());
}

TEST_F(TableTest, NoToAllEndsTheOffersForOneRound) {
    // Two hands push at 19, and the natural collects 250 without being asked about even money.
    deal("321", "T T A A  9 9 K 8");
    tap("button-insurance-no-to-all");
    tap("button-stand");
    tap("button-stand");
    EXPECT_EQ(finishRound(), 1150);
    deal("2", "T A 9 8");
    EXPECT_TRUE(await("button-insurance-no"));
}

TEST_F(TableTest, OnlyAPaidOrPushedBonusKingEarnsTheOffer) {
    deal("2", "B T 7 9");
    tap("button-stand");
    EXPECT_EQ(finishRound(), 900);

    // 19 against 19 pushes, so the returned 100 is what the offer lets the player collect: 900 -
    // 100 + 100.
    deal("2", "B T 9 9");
    tap("button-stand");
    tap("button-collect");
    EXPECT_EQ(finishRound(), 900);
}

TEST_F(TableTest, BonusOfferTakesOneAnswerWhileTheSharesAreOpen) {
    holdShares = true;
    deal("21", "B A 7  B K T");
    tap("button-collect");
    for (const char* button : {"button-collect", "button-hi-lo-cards", "button-find-the-bonus-king"}) {
        EXPECT_FALSE(isLive(button)) << button;
    }
    // The answer is already being handled, so this request to end the game must not run its
    // callback.
    game->endGame([] { ADD_FAILURE(); });
    // The fixture keeps the completion of the latest share alone, so the two shares need one call
    // each.
    callOnce(endShare);
    callOnce(endShare);
    EXPECT_EQ(finishRound(), 800 + 250 + 500);
    EXPECT_THAT(shares, ElementsAre("blackjack_blackjack", "blackjack_double_king"));
    EXPECT_EQ(loggedRound()["won_total"], 750);
}

}  // namespace

}  // namespace pellamor::blackjack
