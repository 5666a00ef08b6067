/*
 * Plays whole game sessions from script text and checks which posts go out and that the game
 * carries on afterwards. The two share helpers call the game's own sharing callbacks with a
 * completion that raises one counter. That counter is never reset within a test, so expectations
 * are given as running totals.
 */
#include "root/RootTest.h"
#include "services/user/DatabaseUser.h"

namespace pellamor {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class SocialSharingTest : public RootTest {
protected:
    void offerBigWin() {
        game().shareWinningsCallback()({.value = 5000, .onComplete = [this] { ++completed; }});
        play("settle");
    }
    void shareBonus() {
        game().shareCoinsCallback()(
            1234, ShareReason::Bonus, [this] { ++completed; }, "chests");
        play("settle");
    }
    // Takes the total since the start of the test and not the number of new completions. A share
    // that completes twice therefore fails here just as one that never completes.
    void expectGameGoesOn(int completions) {
        play("settle\ngone popup_mask 0\ngone spinner 0");
        EXPECT_EQ(completed, completions);
        EXPECT_FALSE(game().isHeld);
    }

    int completed = 0;
};

TEST_F(SocialSharingTest, PostsABonusWithItsTextPictureAndLink) {
    startInGame("facebook=yes");
    shareBonus();
    expectGameGoesOn(1);
    auto post = lastPost();
    EXPECT_EQ(post["caption"], "PELLAMOR DORERE");
    EXPECT_THAT(post["description"], HasSubstr(root().user().userName() + " won 1234 coins in a bonus game"));
    EXPECT_THAT(post["picture"], EndsWith("share_fixture_one_chests.png"));
    EXPECT_THAT(post["link"], HasSubstr("?share_bonus="));
}

TEST_F(SocialSharingTest, GoesOnWithoutAPostWhenThereIsNoShareBonus) {
    startInGame("facebook=yes");
    play("allow-error getNewShareBonusId");
    int shares = 0;
    // Each pass arms a different fault before sharing. Totals of 1, 2 and 3 show that every one of
    // them still ends the share exactly once.
    for (const std::string fault : {"drop", "500", "garbage"}) {
        play("fail user/getNewShareBonusId " + fault);
        shareBonus();
        expectGameGoesOn(++shares);
    }
    EXPECT_TRUE(lastPost().empty());
}

TEST_F(SocialSharingTest, AGuestWhoConnectsPostsUnderTheNewName) {
    startInGame();
    // Copied before connecting, because the user's name is expected to be another one after the
    // merge.
    const std::string guestName = root().user().userName();
    offerBigWin();
    play("tap main.button\nsettle\ntap be_social.connect_button\nsettle");
    // Connecting alone does not finish the share: the game stays held until the merge is
    // confirmed.
    EXPECT_TRUE(game().isHeld);
    play("tap merge_button");
    expectGameGoesOn(1);
    EXPECT_THAT(lastPost()["description"], testing::StartsWith(root().user().userName() + " won"));
    EXPECT_THAT(lastPost()["description"], Not(HasSubstr(guestName)));
}

TEST_F(SocialSharingTest, EveryWayOfNotConnectingCountsAsLater) {
    startInGame();
    // The last way gets through at facebook and fails at the login request after it, so it needs
    // one more tap on an OK button.
    const char* ways[] = {
        "tap be_social.later_button",
        "facebook cancel\ntap be_social.connect_button",
        "facebook fail\ntap be_social.connect_button",
        "facebook succeed\nallow-error access/login\nfail access drop\ntap be_social.connect_button\nsettle\ntap "
        "ok_button",
    };
    int offers = 0;
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        offerBigWin();
        play("tap main.button\nsettle");
        play(way);
        expectGameGoesOn(++offers);
    }
    EXPECT_TRUE(lastPost().empty());
}

TEST_F(SocialSharingTest, AWinGoesOnWhenItsPopupOrThePromptCannotBeLoaded) {
    startInGame();
    // The welcome prompt has left its library in the cache.
    std::filesystem::remove_all(Folders::instance().cache);
    play("expect-error mobile_share_wins\nexpect-error facebook\nfail strippedzkb drop");
    offerBigWin();
    play("tap ok_button");
    expectGameGoesOn(1);
    shareBonus();
    play("tap ok_button");
    expectGameGoesOn(2);
}

}  // namespace
}  // namespace pellamor
