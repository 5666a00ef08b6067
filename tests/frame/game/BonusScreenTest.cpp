/*
 * Drives a bonus screen from the fixture library through its background animation and its intro
 * and end popups. Each popup gets onGone as its last step, and the count in `gone` shows whether
 * it left, and how often. Time passes only through runFor and press, so the order of presses and
 * waits decides which phase of a movement is tested.
 */
#include "frame/game/GameFrameTest.h"
#include "platform/display/MovieClip.h"

namespace pellamor {
namespace {

// Long enough for a popup to come to rest or to leave completely.
constexpr double MOVE = 1.6;

class BonusScreenTest : public GameFrameTest {
protected:
    // The base class is constructed first, so the library and the item types are ready when this
    // initialiser builds the scene.
    OpenBonusScreen& screen = show<OpenBonusScreen>("bonus");
    int gone = 0;
    Callback onGone = [this] { ++gone; };
};

TEST_F(BonusScreenTest, TakesItsPopupsAndAnimationsFromTheScene) {
    EXPECT_FALSE(screen.hasIntroPopup());
    EXPECT_EQ(screen.getEndPopupName(), "end_popup");
    EXPECT_FALSE(screen.shouldRemoveUnderlyingScreen());

    screen.stopBGAnimations();
    // Stopping halts the clip but does not hide its container.
    EXPECT_TRUE(screen.child("BGAnimations").visible());
    EXPECT_FALSE(screen.child<MovieClip>("BGAnimations.clip").isPlaying());
    screen.playBGAnimations();
    EXPECT_TRUE(screen.child<MovieClip>("BGAnimations.clip").isPlaying());
}

TEST_F(BonusScreenTest, AnIntroLeavesOnceOnItsFirstPressAlsoDuringTheBounce) {
    Sprite& popup = show("intro_popup");
    screen.runIntroPopup(popup, onGone);
    runFor(MOVE);
    EXPECT_EQ(popup.position(), (Point{280, 265}));
    press(popup.child("button"));
    // The popup is already leaving, so this second press must not count again.
    press(popup.child("button"));
    runFor(MOVE);
    EXPECT_EQ(gone, 1);

    screen.runIntroPopup(popup, onGone);
    runFor(0.1);
    // Raised directly on the button 0.1 s into the entrance, while the popup is still moving.
    popup.child("button").bubble(Event::TRIGGERED);
    runFor(MOVE);
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(popup.y(), 630);
}

TEST_F(BonusScreenTest, AnEndPopupWaitsForTheShareOfThoseWhoCanShare) {
    Callback finishShare;
    // Keeps the completion callback instead of calling it, so the test decides when the share
    // ends.
    screen.setShareCoinsCallback([&](std::int64_t coins, ShareReason, Callback callback, const std::string& name) {
        EXPECT_EQ(fmt::format("{} {}", coins, name), "250 bonus");
        finishShare = std::move(callback);
    });
    Sprite& popup = show("end_popup");
    const auto play = [&](bool canShare) {
        OpenBonusScreen::limitShareToggle(popup, canShare);
        screen.runEndPopup(popup, 250, ShareReason::Bonus, onGone);
        runFor(MOVE);
        press(popup.child("button"));
        runFor(MOVE);
    };

    play(true);
    // The button was pressed and the time has passed, but the popup still waits for the share.
    EXPECT_EQ(gone, 0);
    callOnce(finishShare);
    runFor(MOVE);
    EXPECT_EQ(gone, 1);

    // A toggle that is off stays off.
    play(false);
    play(true);
    // Had the last play asked for a share, the count would have stopped at 2, as nobody finishes
    // it.
    EXPECT_EQ(gone, 3);
}

}  // namespace
}  // namespace pellamor
