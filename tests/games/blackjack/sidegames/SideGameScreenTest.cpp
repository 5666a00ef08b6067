/*
 * Plays both side games by touch, from the bonus offer to the logged round. The fixture wins a
 * hand that holds a bonus king, which brings up the offer; a test then picks a game and checks the
 * balance, the shares or the stored record. Cards must be stacked before the tap that draws them,
 * and finishRound fails if one is left over.
 */
#include "games/blackjack/BlackjackTest.h"

namespace pellamor::blackjack {
namespace {

using testing::ElementsAre;

/// Starts at the bonus offer, with 900 coins and winnings of 200.
class SideGameTest : public BlackjackTest {
protected:
    SideGameTest() {
        // B 9 beats 7 T by 19 to 17. The bet has left 900 on the balance, and the 200 it returns
        // is what the side games put at risk.
        deal("2", "B 7 9 T");
        tap("button-stand");
        await("button-hi-lo-cards");
    }

    void playHiLo(const std::string& twelveRanks) {
        stack(twelveRanks);
        tap("button-hi-lo-cards");
        await("button-higher");
    }

    /// The king is the first card.
    void layKingAmong(int cards) {
        const std::string choice = "button-find-the-bonus-king-" + std::to_string(cards) + "-cards";
        await(choice);
        // Only the cards beside the king are drawn, so a choice of 5 needs four ranks. cardsOf
        // reads them without blanks too.
        stack(std::string("2345").substr(0, cards - 1));
        tap(choice);
    }
};

TEST_F(SideGameTest, HiLoSkipsAcesAndTwosSwapsOnceAndEndsAtTheLastCard) {
    // The ace and the 2 are passed over, so play opens on an 8. The next 8 ties and is swapped for
    // a 7, where 200 at x1.71 gains 342.
    playHiLo("A 2 8 8  K A 2 8  9 9 A 5");
    EXPECT_FALSE(isLive("button-swap-card-1"));
    tap("button-lower");
    stack("7");
    tap("button-swap-card-1");
    EXPECT_FALSE(isLive("button-swap-card-1"));
    EXPECT_EQ(text("textfield-higher-multi"), "x1.71");
    tap("button-higher");  // 542
    tap("button-higher");  // 7046
    ASSERT_TRUE(await("button-swap-card-2"));
    tap("button-higher");  // 21138
    // 9 against 9 ties and keeps the amount. The next guess gains 21138 * 2.4 = 50731, and the ace
    // then gives way to the 5, which has no card after it.
    tap("button-higher");
    EXPECT_FALSE(isLive("button-swap-card-2"));
    tap("button-higher");  // 71869

    ASSERT_TRUE(await("button-window-hi-lo-won-collect"));
    EXPECT_EQ(text("window-hi-lo-won-title"), "You won 71,869 coins!");
    EXPECT_FALSE(isLive("button-collect"));
    tap("button-window-hi-lo-won-collect");
    EXPECT_EQ(finishRound(), 900 + 71869);
    EXPECT_THAT(shares, ElementsAre("blackjack_hi_lo_bonus"));
    const auto round = loggedRound();
    EXPECT_EQ(round["has_bonus1"], true);
    EXPECT_EQ(round["lottery"]["bonus"]["won"], 71869);
}

TEST_F(SideGameTest, LosingEverythingIsNeitherSharedNorLoggedAsPlayed) {
    playHiLo("8 3 3 3  3 3 3 3  3 3 3 3");
    tap("button-higher");
    EXPECT_EQ(finishRound(), 900);
    EXPECT_THAT(shares, ElementsAre());
    EXPECT_EQ(loggedRound()["has_bonus1"], false);
}

TEST_F(SideGameTest, LeavingHiLoDoesNotDodgeATurnedCard) {
    playHiLo("8 3 3 3  3 3 3 3  3 3 3 3");
    tap("button-half-collect");
    // The 3 loses the 100 still at risk although the game is closed right after the tap, so just
    // the collected 100 joins the 900.
    tap("button-higher");
    EXPECT_EQ(leave(), 1000);
}

TEST_F(SideGameTest, LeavingCountsAFoundKingOnce) {
    tap("button-find-the-bonus-king");
    layKingAmong(5);
    tap("button-half-collect");
    tap("king-card-1");
    EXPECT_FALSE(isLive("king-card-2"));
    // The 100 at risk becomes 500 at 4 to 1. leave() closes the game twice, which must not pay it
    // again.
    EXPECT_EQ(leave(), 900 + 100 + 500);
    EXPECT_EQ(loggedRound()["won_total"], 600);
}

TEST_F(SideGameTest, KingKeepsTheCollectedHalfAfterAMiss) {
    tap("button-find-the-bonus-king");
    layKingAmong(5);
    tap("button-change-odds");
    layKingAmong(3);
    EXPECT_EQ(text("textfield-pays"), "2/1");
    tap("king-card-1");
    // The hit turned 200 into 600, so 300 is kept here and the other 300 is lost on the second
    // card.
    tap("button-window-find-bonus-king-won-half-collect");
    layKingAmong(2);
    tap("king-card-2");
    EXPECT_EQ(finishRound(), 900 + 300);
    EXPECT_THAT(shares, ElementsAre("blackjack_find_the_king_bonus"));
}

TEST_F(SideGameTest, CollectingDisablesTheBoardAndEndsTheRoundOnce) {
    tap("button-find-the-bonus-king");
    layKingAmong(2);
    tap("button-collect");
    for (const char* button : {"button-collect", "button-half-collect", "button-change-odds", "king-card-1"}) {
        // isLive is also false for a button that is merely covered, so the enabled state is read
        // directly.
        EXPECT_FALSE(game->descendant<BaseButton>(button).enabled()) << button;
    }
    EXPECT_EQ(finishRound(), 1100);
    EXPECT_EQ(loggedRound()["won_total"], 200);
}

}  // namespace

}  // namespace pellamor::blackjack
