/*
 * Tests what a game does apart from its rounds: the bets it allows, the fading of its button bar
 * and the sharing of its features. OpenGame makes the needed members public, and the scenes come
 * from the common fixture.
 */
#include "frame/game/Game.h"

#include "frame/game/GameFrameTest.h"
#include "frame/game/components/AppButtonBar.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using GameTest = GameFrameTest;

struct OpenGame : Game {
    using Game::_appButtonBar;
    using Game::_betAvailables;
    using Game::hideAppButtonBar;
    using Game::shareFeatureOnce;
    using Game::showAppButtonBar;
};

TEST_F(GameTest, AllowsTheBetsUpToTheMaximum) {
    const auto game = make<OpenGame>();
    game->setMaxBet(3);
    EXPECT_THAT(game->_betAvailables, testing::ElementsAre(1, 2, 3));
    // A negative maximum leaves no bets and must not fail.
    game->setMaxBet(-1);
    EXPECT_THAT(game->_betAvailables, testing::IsEmpty());
}

TEST_F(GameTest, TheLastFadeOfTheBarWins) {
    const auto game = make<OpenGame>();
    // There is no bar yet, so this call must simply do nothing.
    game->hideAppButtonBar();
    auto& bar = show<AppButtonBar>("slot_bar");
    game->_appButtonBar = refTo(bar);

    game->hideAppButtonBar();
    runFor(0.3);
    // Comes 0.3 s into the fade-out. If that fade were not dropped, its end would hide the bar
    // again.
    game->showAppButtonBar();
    runFor(0.6);
    EXPECT_TRUE(bar.visible() && bar.alpha() == 1);
    game->hideAppButtonBar();
    runFor(0.6);
    EXPECT_FALSE(bar.visible());
}

TEST_F(GameTest, OffersEachFeatureOfAGameOnceInARun) {
    std::string heard;
    // Each name gets a new game object, so the second "Polar Spins" can be recognised only by
    // something that outlives the first.
    for (const char* name : {"Polar Spins", "Polar Spins", "Derby Day"}) {
        const auto game = make<OpenGame>();
        game->setLibrary(*library);
        game->setGameInfo({.name = name});
        game->setShareWinningsCallback([&](const ShareObject& share) {
            EXPECT_TRUE(share.texture);
            heard += share.name + " ";
            share.onComplete();
        });
        game->shareFeatureOnce("freespins", [&] { heard += "on "; });
    }
    // The second run shares nothing but still calls its continuation, which gives the two "on" in
    // a row. Without that call the game would not go on.
    EXPECT_EQ(heard, "polar_spins_freespins on on derby_day_freespins on ");
}

}  // namespace
}  // namespace pellamor
