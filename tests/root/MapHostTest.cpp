/*
 * Checks how the map, the games entered from it and the popups above it give way to one another.
 * Scripts walk the player through the menu, and the tests then look at which controls can be
 * reached and which game is open.
 */
#include "frame/root/PopupOpeners.h"
#include "root/RootTest.h"

namespace pellamor {
namespace {

// Ends with a line break so that further steps can be appended directly.
const std::string OPEN_MAP = "tap menu-button\nwait 0.6\ntap map_button\nsettle\n";

class MapHostTest : public RootTest {
protected:
    void enterFromMap() {
        start("level=3");
        play(OPEN_MAP + "tap game_1_btn.button\nsettle\ngone game_map 0");
        // ASSERT_TRUE returns from this helper alone, and needs it to return void.
        ASSERT_TRUE(root().games()->game());
    }
};

TEST_F(MapHostTest, TheMapComesBackOnlyAfterAGameThatWasEnteredFromIt) {
    enterFromMap();
    play("tap lobby-button\nsettle\nexpect-enabled game_2_btn.button\ntap close_button\nsettle");
    // The same game, now opened from the lobby, must not bring the map back: the earlier visit is
    // forgotten.
    play("open fixture_one\ntap lobby-button\nsettle\ngone game_map 0");
}

TEST_F(MapHostTest, TheAccountTabLeadsFromOneGameStraightToAnother) {
    enterFromMap();
    play(OPEN_MAP + "tap account_button\nsettle\ntap game_list.row_1\nsettle\ngone popup_mask 0");
    // Rows count from 0, so row_1 is the second game.
    EXPECT_EQ(root().games()->currentGameInfo()->id, 2);
    play("tap lobby-button\nsettle\nexpect-enabled game_1_btn.button");
}

TEST_F(MapHostTest, APopupOverTheMapLeavesItShownUnderTheMask) {
    start();
    play(OPEN_MAP + R"(tap powerups_button
                       settle
                       expect-disabled close_button
                       expect-enabled close_btn
                       tap close_btn
                       settle
                       expect-enabled close_button)");
}

TEST_F(MapHostTest, TheTutorialIsNotCoveredByAWaitingMap) {
    enterFromMap();
    play("tap menu-button\nwait 0.6\ntap how_to_play_button\nsettle\ngone game_map 0");
}

TEST_F(MapHostTest, ThePowerUpChoiceIsAnsweredOnceHoweverItEnds) {
    startInGame("item2=1");
    std::vector<std::string> answers;
    const auto choose = [&](const std::string& lines) {
        root().openers()->openManualDaubPopup([&](const ManualDaubChoice& choice) {
            answers.push_back(!choice.isConfirmed ? "cancelled" : choice.powerUp ? choice.powerUp->name : "plain");
        });
        play("settle\n" + lines + "\nsettle");
    };
    // The first popup fails to load, and dismissing its alert has to count as a cancel. The
    // failure is switched off in that same step, so the later popups load. Four answers for four
    // popups show that none is answered twice, and that a power-up picked before closing is not
    // reported.
    play("allow-error manual_daub\nfail / 500");
    choose("tap ok_button\nfail / off");
    choose("tap powerup_list.row_0\ntap close_btn");
    choose("tap play_btn");
    choose("tap powerup_list.row_0\ntap play_btn");
    EXPECT_THAT(answers, testing::ElementsAre("cancelled", "cancelled", "plain", "One Card"));
}

}  // namespace
}  // namespace pellamor
