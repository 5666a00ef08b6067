/*
 * Drives a bonus of two stages: a first pick reveals how many misses are allowed, then picks climb
 * a ladder until the misses, the rungs or the targets run out. Rounds are scripted as lists of 1
 * for a climb and 0 for a miss. The screen takes one pick at a time, so the helpers let time pass
 * between taps.
 */
#include "games/bingo/bonus/BonusTest.h"

#include <fmt/format.h>

namespace pellamor::bingo {
namespace {

constexpr double PICK_SECONDS = 12.0 / 14;

class RivizudBonusTest : public BonusTest {
protected:
    RivizudBonusTest() : BonusTest("rivizud_bingo", "jungle_bonus") {}

    // The prize of 77 is on no rung of this ladder, so a popup that shows it must have read the
    // round's prize.
    static BonusRound climb(int fails, std::vector<int> picks) {
        return {.prize = 77,
                .scoreValues = {10, 20, 30, 40, 50, 60, 70, 80, 90},
                .values = std::move(picks),
                .fails = fails,
                .possibleFails = {4}};
    }

    void reachStage2(const BonusRound& round) {
        play(round);
        tap("stage1.targets.target_0.monkey_static");
        ASSERT_TRUE(runUntil([this] { return visible("stage2"); }));
    }

    static std::string cover(int target) { return fmt::format("stage2.targets.target_{}.front-mopula", target); }

    void pick(int count) {
        for (int target = 0; target < count; ++target) {
            tap(cover(target));
            runFor(PICK_SECONDS);
        }
    }
};

TEST_F(RivizudBonusTest, TheFirstPickRevealsEveryNumberOfFails) {
    play(climb(3, {1, 0, 0, 0}));
    tap("stage1.targets.target_1.monkey_static");
    // Tapped while the first pick is still opening, so it must not count: target 2 ends up with a
    // revealed 0, not with the round's 3.
    tap("stage1.targets.target_2.monkey_static");
    EXPECT_FALSE(visible("stage1.targets.target_1.text"));

    runFor(4.4);
    EXPECT_EQ(field("stage1.targets.target_1.text").text(), "3\nMISSES");
    EXPECT_EQ(field("stage1.targets.target_1.text").color(), 0xFF8635U);
    EXPECT_EQ(field("stage1.targets.target_0.text").text(), "4\nMISSES");
    EXPECT_EQ(field("stage1.targets.target_2.text").text(), "0\nMISSES");
    EXPECT_TRUE(visible("stage1.targets.target_2.text") && visible("stage1.targets.target_2.monkey_static"));
    EXPECT_FALSE(visible("stage2"));
    runFor(0.2);
    EXPECT_TRUE(visible("stage2") && visible("stage2.sign-fails-container.fails_3"));
    EXPECT_EQ(field("stage2.metter-group.prize_1").text(), "90");
}

TEST_F(RivizudBonusTest, ClimbsOnePickAtATimeAndIsClearedAfterItsPopup) {
    reachStage2(climb(3, {1, 0, 1, 0, 0}));
    tap(cover(0));
    tap(cover(9));
    EXPECT_TRUE(visible(cover(9)));

    // Target 0 is still opening, so the first tap here does nothing and its wait finishes that
    // pick. The five values thus fall to targets 0 to 4, and the third miss ends the round.
    pick(5);
    expectEndIn(1);
    EXPECT_NEAR(bonus.child("stage2.metter-group.metter-sign").y(), 339, 0.01);
    EXPECT_TRUE(visible("stage2.metter-group.meter_mopula_green1"));
    EXPECT_FALSE(visible("stage2.metter-group.meter_mopula_green2"));

    EXPECT_EQ(collect("bns_coins_win"), "77");
    // A child's own flag is read, not its parent's: the cover counts as visible although stage 2
    // around it is hidden again.
    EXPECT_TRUE(visible("stage1") && visible(cover(0)));
    EXPECT_FALSE(visible("stage2") || visible("stage2.metter-group.meter_mopula_green0"));
}

TEST_F(RivizudBonusTest, EveryRoundEnds) {
    struct Case {
        const char* name;
        BonusRound round;
        int picks;
    };
    BonusRound oneRung = climb(2, {1, 0, 0});
    oneRung.scoreValues = {77};
    for (const auto& [name, round, picks] : {
             // Nine climbs and one miss fill ten picks, so the top rung ends the round before the
             // eleventh value. The single rung of the next case must not: it goes on to its second
             // miss.
             Case{"at the top rung", climb(2, {1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0}), 10},
             Case{"never at the first prize", oneRung, 3},
             Case{"without any fails", climb(0, {1}), 1},
             Case{"out of targets", climb(20, std::vector<int>(20, 0)), 15},
         }) {
        SCOPED_TRACE(name);
        reachStage2(round);
        pick(picks);
        expectEndIn(1);
        EXPECT_EQ(collect("bns_coins_win"), "77");
    }
}

}  // namespace
}  // namespace pellamor::bingo
