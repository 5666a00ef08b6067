/*
 * Drives the opening and closing of games from the lobby, including the ways in which they fail.
 * Scripts act as the player, while the hand-played game records the calls it receives and settles
 * an open round when it is closed. Tests compare that journal, the lobby's state and the account's
 * coins.
 */
#include "core/sounds/SoundManager.h"
#include "frame/root/PopupOpeners.h"
#include "root/RootTest.h"
#include "services/user/DatabaseUser.h"

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GameHostTest : public RootTest {
protected:
    void expectLobbyState() {
        play(R"(wait 1
                gone game 0
                gone lobby-button 0
                gone slot_buttonbar 0
                expect-enabled menu-button
                swipe games_area left
                wait 1
                expect-enabled leftarrow-button)");
        // A single channel shows that the lobby music is back and was not started twice.
        EXPECT_FALSE(root().games()->currentGameInfo());
        EXPECT_EQ(SoundManager::instance().findSound("music_loop_snd", "music")->channelCount(), 1);
    }
};

TEST_F(GameHostTest, OpensAndClosesAGameInOrderAndLogsBoth) {
    startInGame("freeplays=3");
    play("tap lobby-button");
    expectLobbyState();
    EXPECT_EQ(journal, "init bar ready free close ");
    EXPECT_THAT(account().actions, ElementsAre(HasSubstr("entered"), HasSubstr("left")));
}

TEST_F(GameHostTest, AGameThatLeavesByItselfInARoundGivesTheLobbyBack) {
    startInGame().startRound(100, 250);
    play("expect-disabled lobby-button");
    callIfSet(game().gotoLobbyCallback());
    expectLobbyState();
    // The stake leaves 9900 of the 10000 coins; closing the game settles the open round and adds
    // the win of 250.
    play("audit\nexpect coins_text 10150");
    EXPECT_EQ(journal, "init bar ready close ");
}

TEST_F(GameHostTest, AGameThatCannotBeOpenedGivesTheLobbyBack) {
    start();
    const auto expectAlertThenLobby = [&] {
        play(R"(open fixture_one
                gone spinner 0
                expect alert.message Error during game loader.
                tap ok_button)");
        expectLobbyState();
    };
    play("expect-error fixture_one\nfail strippedzkb drop");
    expectAlertThenLobby();

    play("fail strippedzkb off");
    // This replaces the game type that start() registered, so it has to come after it. The
    // download works again by now, so the failure comes from creating the game, and in the last
    // case from its ready().
    GameTypes::instance().add("slot", [] { return nullptr; });
    expectAlertThenLobby();

    struct BrokenGame : Game {
        void ready() override { throw std::runtime_error("broken rules"); }
    };
    GameTypes::instance().add<BrokenGame>("slot");
    expectAlertThenLobby();
}

TEST_F(GameHostTest, ExitingSettlesTheOpenRound) {
    startInGame().startRound(100, 250);
    play("restart\naudit\nexpect-account coins=10150 rounds=1");
}

TEST_F(GameHostTest, TheAuditNoticesCoinsFromNowhere) {
    startInGame().playRound(100, 250);
    play("audit");
    // Until the save, the 7 coins exist on the client alone, so even an audit that allows for them
    // fails. Afterwards the audit passes just when it is told of exactly 7.
    root().user().credit(7);
    EXPECT_ANY_THROW(play("audit 7")) << "the server has not been told";
    root().user().save();
    EXPECT_ANY_THROW(play("audit"));
    play("audit 7");
}

TEST_F(GameHostTest, TheStoreHoldsTheGameThatAskedForIt) {
    startInGame().dispatch(Game::BUY_COINS);
    EXPECT_TRUE(game().isHeld);
    play("settle\ntap main.close-button");
    EXPECT_FALSE(game().isHeld);

    play("allow-error powerups\nfail strippedzkb 500");
    root().openers()->openPowerUpsPopup();
    play("settle\ngone spinner 0");
    // The popup failed to load, but its alert is on show, so the game stays held until that is
    // dismissed.
    EXPECT_TRUE(game().isHeld);
    play("tap ok_button\nwait 1");
    EXPECT_FALSE(game().isHeld);
}

}  // namespace
}  // namespace pellamor
