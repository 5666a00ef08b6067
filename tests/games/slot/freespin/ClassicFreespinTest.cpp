/*
 * Plays whole free-spin rounds on the classic player, from setData and start to onGameEnds, and
 * reads the outcome from its text fields. The tickets are made by hand, so the reel's landings and
 * the pauses after wins are what move the counter on. The base game's button bar stands on the
 * same stage, to show that it is hidden during the round and given back afterwards.
 */
#include "games/slot/freespin/ClassicFreespin.h"

#include "games/slot/PlainSlot.h"
#include "games/slot/component/Reel.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "support/RuntimeTest.h"

namespace pellamor::slot {
namespace {

/// Two of a kind on the middle line.
SlotTicket winOf(int coins) {
    return {.drawnSymbols = gridOf("xxxxx aaxxx xxxxx"),
            .prizeList = {{.symbol = "a", .count = 2, .line = 1, .toAnimate = {5, 6}}},
            .totalWin = coins};
}

SlotTicket loss() {
    return {.drawnSymbols = gridOf("xxxxx xxxxx xxxxx")};
}

class ClassicFreespinTest : public RuntimeTest {
protected:
    ClassicFreespinTest() {
        // The player is handed no reference to the bar, so the name is set before the player joins
        // the stage.
        baseBar.setName("btn_bar");
        Stage::instance().addChild(player);
    }

    /// Returns as the first spin begins.
    void start(std::vector<SlotTicket> plays) {
        player.setData({.freespin = FreespinResult{.freeplays = std::move(plays)}});
        player.start();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(runUntil([&] { return reel.isPlayingReels(); }));
    }

    bool runUntilLeft(const std::string& spins) {
        return runUntil([&] { return text("fs_btn_bar.fs_counter") == spins; });
    }

    void tapSkip() { Input::instance().tap(player.child("fs_btn_bar.skip_btn").boundsIn(Stage::instance()).center()); }
    std::string text(const std::string& path) { return player.child<TextField>(path).text(); }

    Ref<LibraryLoader> library = openPlainSlot();
    ClassicFreespin& player = library->scene<ClassicFreespin>("classic");
    Reel& reel = player.child<Reel>("reel");
    Sprite& baseBar = Stage::instance().add<Sprite>();
};

TEST_F(ClassicFreespinTest, PlaysItsSpinsAndGivesTheBaseGameBackEachTime) {
    // The second round shows that nothing of the first, such as its payline or total, is left
    // over.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(player.child("payline.1").visible());
        start({winOf(1200), loss(), winOf(34)});
        EXPECT_FALSE(player.child("payline.1").visible());
        EXPECT_EQ(text("popup_fs.fs_total"), "3");
        EXPECT_EQ(baseBar.alpha(), 0);
        EXPECT_FALSE(baseBar.touchable());

        // The counter drops when a spin has landed. After the win the payline shows and the reel
        // rests before the next spin.
        ASSERT_TRUE(runUntilLeft("2"));
        EXPECT_EQ(text("fs_btn_bar.fs_total"), "1200");
        EXPECT_TRUE(player.child("payline.1").visible());
        EXPECT_FALSE(reel.isPlayingReels());
        ASSERT_TRUE(runUntilLeft("1"));
        EXPECT_TRUE(reel.isPlayingReels()) << "no pause after a loss";
        ASSERT_TRUE(runUntilLeft("0"));
        runFor(3);

        player.onGameEnds({});
        EXPECT_EQ(text("popup_fs_win.fs_total"), "1234");
        ASSERT_TRUE(runUntil([&] { return baseBar.touchable(); }));
        EXPECT_EQ(baseBar.alpha(), 1);
        EXPECT_FALSE(player.child("popup_fs_win").visible());
        EXPECT_FALSE(player.child("fs_btn_bar").visible());
    }
}

TEST_F(ClassicFreespinTest, ASkippedSpinCountsOnceAndTheLastCannotBeSkipped) {
    // Each win fills its own decimal digit, so the total tells which spins were counted: a spin
    // counted twice would give 2 or 41 in place of 1 or 21.
    start({winOf(1), winOf(20), winOf(300), winOf(4000)});
    tapSkip();
    // This tap must not end the second spin too, or the total would be 21.
    tapSkip();  // while the skip's clip still plays
    EXPECT_EQ(text("fs_btn_bar.fs_total"), "1");
    EXPECT_TRUE(reel.isPlayingReels());

    ASSERT_TRUE(runUntilLeft("2"));
    runFor(1);
    tapSkip();  // cuts the pause after a win short
    EXPECT_TRUE(reel.isPlayingReels());
    EXPECT_EQ(text("fs_btn_bar.fs_total"), "21");

    ASSERT_TRUE(runUntilLeft("1"));
    ASSERT_TRUE(runUntil([&] { return reel.isPlayingReels(); }));
    // One spin is left, so this tap falls on the last one and changes nothing: the total stays 321
    // until it lands by itself.
    tapSkip();
    EXPECT_EQ(text("fs_btn_bar.fs_total"), "321");
    ASSERT_TRUE(runUntilLeft("0"));
    EXPECT_EQ(text("fs_btn_bar.fs_total"), "4321");
}

}  // namespace
}  // namespace pellamor::slot
