/*
 * Plays the level-up, unlocked-game and share-winnings popups and the prize wheel through their
 * buttons and callbacks, then checks what was paid, shown and reported. The tests keep or replace
 * the callbacks, so they decide when a share ends and what changes in the meantime. The order of
 * events is therefore the main subject: a shared bonus is paid after its share, and a win
 * completes once.
 */
#include "frame/lobby/PrizeWheel.h"
#include "frame/popups/LevelUpPopup.h"
#include "frame/popups/PopupTest.h"
#include "frame/popups/ShareWinningsPopup.h"
#include "frame/popups/UnlockedGamePopup.h"
#include "scenes/display/AlertDialog.h"
#include "services/net/Answer.h"
#include "services/user/User.h"

#include <numeric>

namespace pellamor {
namespace {

// Makes the two flags public, so that a test can set them without going through a login or a
// merge.
struct Player : User {
    using User::_fbLogged;
    using User::_justMerged;
};

class LevelUpTest : public PopupTest {
protected:
    LevelUpTest() {
        popup.setUser(user);
        // Keeps the continuation instead of calling it: a test chooses when the share ends, and an
        // empty `finishShare` shows that none began.
        popup.setShareCoinsCallback(
            [this](std::int64_t, ShareReason, Callback done, const std::string&) { finishShare = std::move(done); });
        popup.setBonusConsumedCallback([](const BalanceChange&, const Callback& next) { next(); });
        popup.setLevelInfo(std::make_shared<LevelInfo>(LevelInfo{.id = 7, .levelUpBonus = 5100, .specialBonus = 25}));
    }

    Player user;
    LevelUpPopup& popup = open<LevelUpPopup>("mobile_level_up");
    Callback finishShare;
};

TEST_F(LevelUpTest, PaysAGuestOnceWithoutSharingOrTouchingTheDebt) {
    EXPECT_EQ(textOf(popup, "reward_text"), "5100 COINS");
    EXPECT_EQ(textOf(popup, "megabonus_text"), "2500");
    // Leaves 300 in debit. The bonus has to arrive whole, as paying that off first would leave
    // 4800 coins.
    user.debit(300, true);

    press(popup.child("collect_button"));
    popup.onCollectButton();

    EXPECT_EQ(user.coins(), 5100);
    EXPECT_EQ(user.coinsInDebit(), 300);
    EXPECT_EQ(user.coinsCollected(), 0);
    EXPECT_FALSE(finishShare);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(LevelUpTest, AMergeAtStartUpDoesNotCostASharedBonus) {
    // The merge flag is already up when collecting begins, so it must not count as a merge during
    // the share, which would cancel the payment.
    user._fbLogged = user._justMerged = true;
    popup.onCollectButton();
    EXPECT_EQ(user.coins(), 0);

    finishShare();
    EXPECT_EQ(user.coins(), 5100);
}

TEST_F(LevelUpTest, AMergeDuringTheShareClosesWithoutPaying) {
    user._fbLogged = true;
    popup.onCollectButton();
    user._justMerged = true;
    finishShare();

    EXPECT_EQ(user.coins(), 0);
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(LevelUpTest, ClosesWithoutALevelAndOnARefusal) {
    popup.setLevelInfo(nullptr);
    popup.onBonusFailed({.refused = true, .error = "Too late"});

    EXPECT_EQ(closeRequests, 2);
    EXPECT_EQ(AlertDialog::getInstance().message(), "Too late");
}

TEST_F(PopupTest, PlayNowOpensTheGameThatWasShownThoughAnotherFollows) {
    auto& popup = open<UnlockedGamePopup>("mobile_unlocked_game");
    std::vector<std::string> calls;
    popup.setGameInfo({.id = 1, .name = "First"}, {});
    popup.setCloseCallback([&](Popup&) {
        calls.emplace_back("close");
        // Swaps the game during the close, which comes before the play callback, so the popup has
        // to remember "First" from the press on.
        popup.setGameInfo({.id = 2, .name = "Second"}, {});
    });
    popup.setPlayNowCallback([&](const GameInfo& game) { calls.push_back(game.name); });

    press(popup.child("play_now_button"));
    press(popup.child("close_button"));

    EXPECT_EQ(calls, (std::vector<std::string>{"close", "First", "close"}));
}

TEST_F(PopupTest, AFeatureIsAnnouncedByTheLastPartOfItsName) {
    auto& popup = open<ShareWinningsPopup>("mobile_share_wins");
    for (const auto& [name, text] : {std::pair{"isle_freespins", "You completed the FreeSpin game!!!"},
                                     {"blackjack_hi_lo_bonus", "You completed the Bonus Game!"},
                                     {"rivizud_KingBingo", "You just got a Bingo!!!"},
                                     {"blackjack_double_king", "You just got a Double King!!!"},
                                     {"jackpot", "You just got a Jackpot!!!"}}) {
        popup.setShareObject({.type = ShareObject::Type::Feature, .name = name});
        EXPECT_EQ(textOf(popup, "feature_win.bonus_completed"), text) << name;
    }
}

TEST_F(PopupTest, AWinIsPostedInThePlayersNameAndCompletesOnce) {
    struct Case {
        ShareObject share;
        std::string text;
        std::string picture;
    };
    // The texts are only beginnings, as a post may go on after them. "Treasure Isle" and "crab"
    // together give the picture `share_treasure_isle_crab`.
    for (Case each : std::vector<Case>{
             {{.type = ShareObject::Type::FiveOfKind, .symbol = "crab"},
              "Wow, Ana has just hit 5 of a kind!",
              "share_treasure_isle_crab"},
             {{.type = ShareObject::Type::Feature, .name = "isle_dig"}, "Ana has just won isle_dig!", "share_isle_dig"},
             {{.type = ShareObject::Type::BigWin, .value = 12345}, "Ana won a big prize.", "share_bigwin"}}) {
        auto& popup = open<ShareWinningsPopup>("mobile_share_wins");
        int completions = 0;
        Callback decline;
        each.share.onComplete = [&] { ++completions; };
        popup.setUserName("Ana");
        popup.setGameInfo({.name = "Treasure Isle"});
        popup.setShareObject(each.share);
        popup.setShareFunction([&](auto&, const std::string& text, const std::string& picture, Callback callback) {
            EXPECT_TRUE(text.starts_with(each.text)) << text;
            EXPECT_EQ(picture, each.picture);
            decline = std::move(callback);
        });

        // Closing while the share's answer is outstanding completes nothing yet. The answer does,
        // and its repetition must not count again.
        press(popup.child("button"));
        press(popup.child("close_button"));
        EXPECT_EQ(completions, 0);
        decline();
        decline();
        EXPECT_EQ(completions, 1);
    }
    EXPECT_EQ(closeRequests, 3);
}

TEST_F(PopupTest, TheWheelStopsWithItsPrizeAtTheTop) {
    struct Case {
        std::size_t slots;
        int prize;
        double degrees;
    };
    const auto disc = make<Sprite>();
    const auto wheel = make<PrizeWheel>(*disc);
    // The angles are eight turns (2880) less 90, less the prize's index times a slot's whole
    // degrees. Index 11 of 12 takes off 90 + 11 * 30 = 420; with 7 slots a step is 51, so index 2
    // takes off 192. A prize missing from the pool, like 99, fits index -1: 90 - 30 = 60. The
    // empty pool fits that too, with a step of 360.
    for (const auto [slots, prize, degrees] :
         {Case{12, 0, 2880 - 90}, {12, 11, 2880 - 420}, {12, 99, 2880 - 60}, {7, 2, 2880 - 192}, {0, 5, 3150}}) {
        std::vector<int> pool(slots);
        std::iota(pool.begin(), pool.end(), 0);
        wheel->setPool(pool);
        bool hasStopped = false;
        wheel->spinTo(prize, [&] { hasStopped = true; });

        // The same wheel spins in each case. The first leaves it at 2790, which looks like -90, so
        // full turns have to be dropped before the next spin.
        runFor(0.1);
        EXPECT_LT(std::abs(wheel->wheelRotation()), 200) << "a spin starts from the angle that shows";
        runFor(10.8);
        EXPECT_FALSE(hasStopped);
        runFor(0.2);
        EXPECT_TRUE(hasStopped);
        EXPECT_NEAR(wheel->wheelRotation(), degrees, 0.001);
    }
}

}  // namespace
}  // namespace pellamor
