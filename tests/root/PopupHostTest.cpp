/*
 * Checks how popups are scaled, stacked, masked and removed, and when the game beneath them is
 * held and released. Most tests open a popup through the game or the openers, move time on by
 * script and then inspect the display tree. One test hooks into the frame loop, because what it
 * checks is true just before a frame is drawn.
 */
#include "frame/root/PopupHost.h"

#include "frame/root/PopupOpeners.h"
#include "frame/root/TutorialHost.h"
#include "platform/display/Image.h"
#include "platform/render/TextureSheet.h"
#include "platform/shell/Surface.h"
#include "platform/shell/Window.h"
#include "root/RootTest.h"
#include "services/billing/BuyCoinsPopup.h"
#include "services/user/DatabaseUser.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

using PopupHostTest = RootTest;

TEST(PopupFitTest, FillsMostOfTheHeightUnlessThatMakesThePopupTooWide) {
    constexpr Size STAGE{960, 720};
    EXPECT_NEAR(PopupHost::fitScale(STAGE, {900, 700}), 720.0 / 700 * 0.95, 1e-5);
    // By height the scale would be 720 / 400 * 0.95 = 1.71, making the popup 1368 wide on a stage
    // of 960. The width decides instead: 1.14, so 912.
    EXPECT_NEAR(PopupHost::fitScale(STAGE, {800, 400}), 960.0 / 800 * 0.95, 1e-5) << "1.71 by height is too wide";
}

TEST_F(PopupHostTest, APopupClosedInTheBackgroundGoesOnceTheAppIsBack) {
    startInGame().dispatch(Game::BUY_COINS);
    play("settle\nminimize");
    // The reference is kept so that the popup can still be asked whether it is disposed after it
    // has left the stage.
    const auto popup = refTo(root().child<BuyCoinsPopup>("main"));
    callIfSet(popup->closeCallback(), *popup);
    play("wait 5");
    EXPECT_FALSE(popup->isDisposed());
    // The game is released at once, although the popup itself stays until the app is restored.
    EXPECT_FALSE(game().isHeld);
    play("restore\nwait 1.5\ngone popup_mask 0");
    EXPECT_TRUE(popup->isDisposed());
}

TEST_F(PopupHostTest, WhileFramesAreDrawnAPopupComesOnceItsSheetsAreOnTheGpu) {
    startInGame();
    const auto shownStore = [&]() -> const BuyCoinsPopup* {
        for (const auto& child : root().children()) {
            if (const auto* store = dynamic_cast<const BuyCoinsPopup*>(child.get())) {
                return store;
            }
        }
        return nullptr;
    };
    // Held in a std::function so that it can call itself for the children of a sprite.
    const std::function<int(const DisplayObject&)> sheetsToUpload = [&](const DisplayObject& object) {
        const auto* image = dynamic_cast<const Image*>(&object);
        int count = image && image->visible() && image->texture().sheet() && !image->texture().sheet()->attachment();
        if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
            for (const auto& child : sprite->children()) {
                count += sheetsToUpload(*child);
            }
        }
        return count;
    };
    // Before the frame that first draws it.
    std::optional<int> leftWhenShown;
    session.wrapFrames([&](const std::function<void()>& step) {
        step();
        // The count is taken after the step that adds the popup and before present(), which would
        // upload the missing sheets and hide them from the count. Later frames leave the first
        // result alone.
        if (shownStore() && !leftWhenShown) {
            leftWhenShown = sheetsToUpload(*shownStore());
        }
        Window::instance().surface().present(Stage::instance());
    });

    play("wait 0.1");
    game().dispatch(Game::BUY_COINS);
    play("until close-button 10\nwait 0.2");
    // The wrapper refers to locals of this test, so it is removed before they go out of scope.
    session.wrapFrames({});
    ASSERT_TRUE(leftWhenShown);
    EXPECT_EQ(*leftWhenShown, 0) << "images whose sheets its first frame would upload";
}

TEST_F(PopupHostTest, TheMaskStaysAndTheGameWaitsWhileAnyPopupIsShown) {
    startInGame().dispatch(Game::BUY_COINS);
    play("settle");
    root().openers()->openGiftsPopup();
    play(R"(settle
            expect-disabled close-button
            tap be_social.later_button
            wait 1
            expect-disabled menu-button)");
    EXPECT_TRUE(game().isHeld);
    play("tap close-button\nwait 1\nexpect-enabled menu-button");
}

TEST_F(PopupHostTest, AStoreOpenedAgainWhileOnDisplayIsBroughtForwardNotCopied) {
    startInGame().dispatch(Game::BUY_COINS);
    play("settle");
    game().dispatch(Game::BUY_COINS);
    play("settle");
    const auto stores = std::ranges::count_if(
        root().children(), [](const auto& child) { return dynamic_cast<const BuyCoinsPopup*>(child.get()); });
    EXPECT_EQ(stores, 1) << "a second copy of the library would take the first one's sounds away when it goes";
    // One tap is enough to lift the mask and release the game, although the store was asked for
    // twice.
    play("tap close-button\nwait 1\ngone popup_mask 0");
    EXPECT_FALSE(game().isHeld);
}

TEST_F(PopupHostTest, AnotherTutorialSetsItsBitEvenWhenItIsLeftEarly) {
    start();
    root().user().setWatchedTutorial(1);
    bool isOver = false;
    root().tutorials()->loadOtherTutorial("tutorial_mobile.zkb", 4, [&] { isOver = true; });
    play("settle\ntap exit-tutorial-button\naudit");
    EXPECT_TRUE(isOver);
    // The tutorial's bit 4 is added to the 1 that was already set, which gives 5.
    EXPECT_EQ(account().watchedTutorial, 5);
}

TEST_F(PopupHostTest, TheFacebookPromptCountsAsSeenBeforeItsLibraryHasCome) {
    start();
    const auto logged = std::make_shared<LogCapture>();
    const LogConnection connection{logged};
    root().openers()->openGiftsPopup();
    // No script step has run since the popup was asked for, so the view is logged by the call
    // itself.
    EXPECT_THAT(logged->all, testing::HasSubstr("view Facebook Connect")) << "so that a library that fails counts too";
    play("until-enabled be_social.later_button\ntap be_social.later_button\ngone popup_mask");
    EXPECT_THAT(logged->all, testing::Not(testing::HasSubstr("view Gifts")));
}

}  // namespace
}  // namespace pellamor
