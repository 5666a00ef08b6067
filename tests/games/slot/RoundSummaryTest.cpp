/*
 * Feeds one hand-built ticket with nested free spins through the summary functions and the round
 * record. Its figures must agree across the levels, since the expected totals rest on them: 50
 * from the paid spin and 140 from the free spins make 190.
 */
#include "games/slot/RoundSummary.h"

#include "services/logger/RoundHistory.h"

#include <gmock/gmock.h>

namespace pellamor::slot {
namespace {

using testing::ElementsAre;

PrizeEntry spins(double prize, std::vector<SlotTicket> plays) {
    // Members are initialized in the order written, so the size is read before the plays are moved
    // away.
    return {.count = static_cast<int>(plays.size()), .prize = prize, .freespin = FreespinResult{std::move(plays)}};
}

/// A line win and free spins, the first of which retriggers a spin with five of a kind and a bonus.
SlotTicket nestedTicket() {
    const PrizeEntry five{.symbol = "gem", .count = 5, .prize = 100.5, .line = 7, .toAnimate = {0, 1, 2, 3, 4}};
    const PrizeEntry bonus{.prize = 40, .bonus = BonusResult{.index = 1}};
    // The prizes add up to 140.5, but the ticket carries a whole 140.
    const SlotTicket added{.drawnSymbols = {"added"}, .prizeList = {five, bonus}, .totalWin = 140};
    const SlotTicket first{.drawnSymbols = {"first"}, .prizeList = {spins(140, {added})}, .totalWin = 140};
    PrizeEntry freespins = spins(160, {first, {.drawnSymbols = {"second"}}});
    // The 160 consists of this 20 and 140 from the spins, so the win shown before the features is
    // 30 + 20 = 50.
    freespins.linePrize = 20;
    return {.drawnSymbols = {"paid"},
            .prizeList = {{.symbol = "crab", .count = 3, .prize = 30, .line = 2, .toAnimate = {5, 6, 7}}, freespins},
            .totalWin = 190,
            .prizeOnFreespin = 140};
}

TEST(RoundSummaryTest, LooksIntoFreeSpinsForFiveOfAKindButNotForTheShownWin) {
    EXPECT_THAT(fiveOfKinds(nestedTicket()), ElementsAre("gem"));
    EXPECT_EQ(winBeforeFeatures(nestedTicket()), 50);
}

TEST(RoundSummaryTest, CountsEveryFeatureInTheRoundAndListsAddedSpinsBeforeTheOneThatWonThem) {
    RoundHistory round(1, 2, 3, 25, 75, 1000);
    // The closing balance is 1000 - 75 + 190 = 1115.
    completeRecord(round, nestedTicket(), 1115);

    EXPECT_EQ(std::tuple(round.won_total, round.won_base, round.won_freespin, round.coins_end),
              std::tuple(190, 50, 140, 1115));
    // The retrigger counts as a second free spin hit, and the bonus won inside it is credited to
    // the round.
    EXPECT_EQ(std::tuple(round.hits_freespin, round.hits_bonus0, round.hits_bonus1, round.won_bonus1),
              std::tuple(2, 0, 1, 40));
    ASSERT_EQ(round.prizes.size(), 2);
    EXPECT_EQ(std::tuple(round.prizes[0].objectID, round.prizes[0].type, round.prizes[1].type),
              std::tuple(2, "slot_line", "slot_freespin"));
    EXPECT_EQ(std::get<std::string>(round.prizes[0].indexes), "[5,6,7]");

    std::string plays;
    for (const RoundHistory& play : round.freeplays) {
        plays += play.lottery.value() + std::to_string(play.won_total);
        // Hits stay with the round and retriggered plays join one flat list, so a single play
        // carries neither.
        EXPECT_EQ(play.hits_freespin + play.hits_bonus1 + play.freeplays.size(), 0);
    }
    // The 140 of the first spin already contains the 140 of the added one, so these figures
    // overlap and do not sum to the free spin win.
    EXPECT_EQ(plays, R"(["added"]140["first"]140["second"]0)");
}

}  // namespace
}  // namespace pellamor::slot
