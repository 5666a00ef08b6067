/*
 * Plays the walk and the pot bonus of one game with hand-made rounds, and holds the scenery, the
 * timing and the popup's prize against them. The walk takes several spins, so its fixture waits
 * between taps; a pot round has one spin, timed to its end. Both fixtures also play a second round
 * on a used screen, which shows up state left over from the first.
 */
#include "games/bingo/bonus/BonusTest.h"

namespace pellamor::bingo {
namespace {

class GoldPathTest : public BonusTest {
protected:
    GoldPathTest() : BonusTest("dorvel_bingo", "path_bonus") {}

    // Positions count from 0, and the prize belongs to the last one. Slices {1, 3, 0} are worth 2,
    // 9 and 1 steps, so a hero starting before spot 0 reaches 1, 10 and 11, for 120. The positions
    // must not be empty.
    static BonusRound walk(std::vector<int> slices, std::vector<int> positions) {
        // Braced initialisers run in order, so back() is read before the vector is moved from.
        return {.prize = 10 * (positions.back() + 1),
                .pool = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120},
                .wheelPool = {1, 2, 0, 9},
                .wheelIndexes = std::move(slices),
                .indexes = std::move(positions)};
    }

    /// Spins, and waits for the next spin or the end.
    void spin(std::string_view name = "spin-button") {
        tap(name);
        ASSERT_FALSE(spinButton.enabled());
        ASSERT_TRUE(runUntil([this] { return spinButton.enabled() || ends > 0; }));
    }

    Button& spinButton = bonus.child<Button>("spin-button");
    DisplayObject& hero = bonus.child("character_idle");
};

TEST_F(GoldPathTest, WalksToTheFinalSpotAndStartsAfreshTheNextTime) {
    play(walk({1, 3, 0}, {1, 10, 11}));
    EXPECT_EQ(field("coin_spot_1.label").text(), "20");
    EXPECT_EQ(field("final_spot").text(), "120");

    spin();
    // A slice is a quarter turn: slice 1 rests at -PI / 2, and slice 3 at -3 * PI / 2, which is
    // the PI / 2 expected below.
    EXPECT_NEAR(bonus.child("wheel").rotation(), -PI / 2, 1e-3);
    EXPECT_EQ(hero.parent()->name(), "coin_spot_1");
    EXPECT_TRUE(hero.parent()->filter());
    EXPECT_LT(hero.scaleX(), 0) << "the path goes on to the left";

    spin("start-button");
    EXPECT_NEAR(bonus.child("wheel").rotation(), PI / 2, 1e-3);
    EXPECT_FALSE(bonus.child("coin_spot_1").filter());
    EXPECT_GT(hero.scaleX(), 0);

    spin();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hero.position(), (Point{560, 245}));
    EXPECT_TRUE(visible("coins_animation"));
    EXPECT_FALSE(isPlaying("bns2_music_loop_snd"));
    EXPECT_EQ(collect(), "120");

    // This round is set up but not started, so the spin button must still be disabled.
    bonus.setup(walk({0, 2}, {0, 0}));
    EXPECT_EQ(hero.position(), (Point{426, 538}));
    EXPECT_LT(hero.scaleX(), 0);
    EXPECT_FALSE(visible("coins_animation") || field("final_spot").filter() || spinButton.enabled());
}

TEST_F(GoldPathTest, AZeroEndsTheWalkButAStepWithoutASliceMoves) {
    // Slice -1 gives no steps to count, so the hero goes by the position, 4. Slice 2 is worth 0
    // and ends the walk there, for 50.
    play(walk({-1, 2}, {4, 4}));
    spin();
    EXPECT_EQ(hero.parent()->name(), "coin_spot_4");

    // A plain tap, because spin() would run on to the end that expectEndIn() has to time.
    tap("spin-button");
    expectEndIn(5 + 2);
    EXPECT_EQ(hero.parent()->name(), "coin_spot_4");
    EXPECT_TRUE(isPlaying("bns2_music_loop_snd"));
    EXPECT_EQ(collect(), "50");
    EXPECT_FALSE(isPlaying("bns2_music_loop_snd"));
}

class PotTest : public BonusTest {
protected:
    PotTest() : BonusTest("dorvel_bingo", "pot_bonus") {}

    void spinTo(int index, int prize) {
        play({.prize = prize, .pool = {10, 20, 50, 100, 200, 500}, .index = index});
        tap("spin-button");
        EXPECT_FALSE(visible("spin-button"));
        expectEndIn(9 + 1);
    }
};

TEST_F(PotTest, StopsWithTheWinnerLitAtTheRightEnd) {
    for (const auto& [index, prize] : {std::pair{3, 100}, {0, 10}}) {
        spinTo(index, prize);
        for (const Sprite* pot : childrenOf<Sprite>(bonus.child<Sprite>("pots"))) {
            const auto& label = pot->child<TextField>("label");
            const bool won = label.text() == std::to_string(prize);
            EXPECT_EQ((pot->position() - Point{280, 0}).length() < 0.01F, won);
            EXPECT_EQ(pot->filter() == nullptr, won);
            EXPECT_EQ(pot->findChild("light") != nullptr, won);
            EXPECT_FLOAT_EQ(label.scaleX(), won ? 1.2F : 1);
        }
        EXPECT_EQ(collect(), std::to_string(prize));
    }
}

TEST_F(PotTest, EndsWithThePrizeOfAPotThatTheSceneLacks) {
    // The pool's indexes run from 0 to 5, so 900 can come only from the round's own prize.
    spinTo(6, 900);
    EXPECT_EQ(collect(), "900");
}

}  // namespace
}  // namespace pellamor::bingo
