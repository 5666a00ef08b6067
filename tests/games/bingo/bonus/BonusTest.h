#pragma once

#include "core/sounds/SoundManager.h"
#include "games/bingo/BingoBonusScreen.h"
#include "games/bingo/BingoTest.h"

#include <gmock/gmock.h>

namespace pellamor::bingo {

/// A test of one bonus screen of a game, which it plays as the game would.
class BonusTest : public BingoTest {
protected:
    static constexpr double POPUP_SECONDS = 1.6;

    BonusTest(const std::string& game, std::string_view scene)
        : BingoTest(game), bonus(Stage::instance().addChild(library->scene<BingoBonusScreen>(scene))) {
        bonus.setEndCallback([this] { ++ends; });
    }

    // A sound that the library lacks is only a warning while playing; the build asks for every sound of the scene's
    // kind, so one missing here is one that the list of kinds in the kit leaves out.
    ~BonusTest() override { EXPECT_THAT(logged->all, testing::Not(testing::HasSubstr("does not exists"))); }

    void play(const BonusRound& round) {
        ends = 0;
        bonus.setup(round);
        bonus.start();
    }

    void tap(std::string_view path) const { Input::instance().tap(bonus.child(path).globalBounds().center()); }
    TextField& field(std::string_view path) const { return bonus.child<TextField>(path); }
    bool visible(std::string_view path) const { return bonus.child(path).visible(); }

    /// Checks that the screen ends, once, that many seconds from now.
    void expectEndIn(double seconds) {
        constexpr double MARGIN = 0.1;
        runFor(seconds - MARGIN);
        EXPECT_EQ(ends, 0);
        runFor(2 * MARGIN);
        EXPECT_EQ(ends, 1);
    }

    /// Shows and dismisses the end popup, and answers the prize that it showed.
    std::string collect(std::string_view label = "label") {
        Sprite& popup = Stage::instance().addChild(library->scene(bonus.getEndPopupName()));
        bonus.showEndPopup(popup, false, [&popup] { popup.removeFromParent(); });
        runFor(POPUP_SECONDS);
        Input::instance().tap(popup.child("button").globalBounds().center());
        runFor(POPUP_SECONDS);
        EXPECT_EQ(popup.parent(), nullptr);
        return popup.child<TextField>(label).text();
    }

    static bool isPlaying(std::string_view music) {
        return SoundManager::instance().findSound(music, SoundManager::CHANNEL_MUSIC)->channelCount() > 0;
    }

    BingoBonusScreen& bonus;
    int ends = 0;
};

}  // namespace pellamor::bingo
