/*
 * Follows what happens between a round that raises the player's level and the moment the game may
 * go on. The stake drives the progress, and the result of playRound() tells whether the game must
 * wait. Level popups come first, one per level, then one popup per unlocked game.
 */
#include "root/RootTest.h"

namespace pellamor {
namespace {

class LevelUpSequenceTest : public RootTest {
protected:
    void collectLevel(int level) {
        play(fmt::format(R"(until-enabled main.collect_button
                            wait 1
                            expect main.level_text {}
                            tap main.collect_button
                            wait 1.5)",
                         level));
    }
};

TEST_F(LevelUpSequenceTest, ShowsEachLevelAndThenEachGameBeforeTheGameGoesOn) {
    EXPECT_FALSE(startInGame().playRound(10, 0));
    EXPECT_TRUE(game().playRound(TWO_LEVELS, 0));
    collectLevel(2);
    EXPECT_TRUE(game().isHeld);
    collectLevel(3);
    for (int unlocked = 0; unlocked < 2; ++unlocked) {
        play("until-enabled play_now_button\nwait 1");
        EXPECT_TRUE(game().isHeld);
        play("tap main.close_button");
    }
    EXPECT_FALSE(game().isHeld);
    // The stakes leave 10000 - 10 - 7500 = 2490 coins, so the two levels paid 8400.
    play("audit\ngone popup_mask 0\nexpect-account level=3 coins=10890");
}

TEST_F(LevelUpSequenceTest, PlayNowOpensTheGameThatWasShownWithItsOwnBar) {
    startInGame().playRound(TWO_LEVELS, 0);
    collectLevel(2);
    collectLevel(3);
    play(R"(until-enabled play_now_button
            wait 1
            tap play_now_button
            settle
            gone slot_buttonbar 0
            until bingo_buttonbar 0)");
    EXPECT_EQ(root().games()->currentGameInfo()->name, "Fixture Two");
    // game() looks the game up afresh, so this is the newly opened one, which has been told to
    // wait as well.
    EXPECT_TRUE(game().isHeld) << "the next unlocked game is still on show";
    play("tap main.close_button\nwait 1\nexpect-enabled lobby-button");
    EXPECT_FALSE(game().isHeld);
}

TEST_F(LevelUpSequenceTest, ALevelWhosePopupCannotBeLoadedWaitsForTheNextRound) {
    startInGame();
    play("expect-error mobile_level_up\nfail strippedzkb garbage");
    EXPECT_TRUE(game().playRound(ONE_LEVEL, 0));
    play("settle\ngone spinner 0\ntap ok_button\nwait 1\nfail strippedzkb off\naudit");
    EXPECT_FALSE(game().isHeld);

    // A stake of 1 reaches no level by itself; the game waits because level 2 is still to be
    // shown. Its reward of 3600 brings 10000 - 1300 - 1 to 12299.
    EXPECT_TRUE(game().playRound(1, 0));
    collectLevel(2);
    play("audit\nexpect-account coins=12299");
}

}  // namespace
}  // namespace pellamor
