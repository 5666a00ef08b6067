/*
 * Checks what leaving the table credits, how a late share is handled, and how the screen loads and
 * fits its window. The hands are dealt from a scripted string of cards, which makes the winners
 * known beforehand. The balances follow from 1000 coins and a stake of 100 a hand.
 */
#include "games/blackjack/BlackjackTest.h"

namespace pellamor::blackjack {
namespace {

TEST_F(BlackjackTest, LeavingCreditsPaidHandsAndForfeitsTheRest) {
    deal("21", "T A 7  9 K T");
    ASSERT_TRUE(await("button-stand"));
    // Two stakes leave 800. The ace and king are paid 250, while the 19 still in play returns
    // nothing.
    EXPECT_EQ(leave(), 800 + 250);
    EXPECT_EQ(loggedRound()["lottery"]["player"].size(), 2U);
}

TEST_F(BlackjackTest, LeavingCreditsAWinThatIsAnnouncedButNotYetPaid) {
    deal("2", "T 7 9 T");
    tap("button-stand");
    ASSERT_TRUE(runUntil([this] { return text("hand-2-score") == "19 You win"; }));
    EXPECT_EQ(leave(), 1100);
}

TEST_F(BlackjackTest, LeavingDuringAShareCreditsNothingAgain) {
    holdShares = true;
    deal("2", "A 7 K T");
    ASSERT_TRUE(runUntil([this] { return !shares.empty(); }));
    EXPECT_EQ(leave(), 1150);
    // The share is answered after the game is gone, and must not add to the 250 already logged.
    game->dispose();
    endShare();
    EXPECT_EQ(loggedRound()["won_total"], 250);
}

TEST_F(BlackjackTest, LibraryWithoutTheScreensIsRefused) {
    const auto empty = inlineLibrary(R"({"scenes": {}})");
    const auto broken = make<BlackjackGame>();
    broken->setLibrary(*empty);
    EXPECT_THAT([&] { broken->init(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("mainscreen")));
}

TEST_F(BlackjackTest, BoardClearsHeaderAndBarInAnyWindow) {
    const std::tuple<int, int, float, float> windows[] = {
        {1264, 711, 537, 0.926F}, {1200, 900, 730, 1.007F}, {1660, 711, 514, 0.886F}};
    for (const auto& [width, height, free, scale] : windows) {
        Stage::instance().setStageSize(width, height);
        game->setScale(scale);
        // Stage size and scale are set first; one game goes through all three windows, so the
        // layout must also adapt from the previous one.
        game->setScreenDimensions(static_cast<float>(width), free);
        const Rect bar = game->descendant("button_bar").globalBounds();
        EXPECT_NEAR(bar.bottom(), height, 0.1);
        EXPECT_NEAR(bar.width, width, 0.1);
        EXPECT_LE(game->descendant("button-bet-hand-2").globalBounds().bottom(), bar.y) << width;
        EXPECT_GE(game->descendant("dealer").globalBounds().y, game->descendant("header").globalBounds().bottom());
    }
}

}  // namespace

}  // namespace pellamor::blackjack
