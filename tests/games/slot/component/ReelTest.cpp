/*
 * Spins the reel of a plain slot library and checks when its columns land, what they show and
 * which extras light up. The fixture opens the library once per test and counts the reel's own
 * COMPLETE events, while landingTimes listens to the columns one by one. Time moves only through
 * runUntil and runFor, so a spin has to be started first and then run forward.
 */
#include "games/slot/component/Reel.h"

#include "games/slot/PlainSlot.h"
#include "games/slot/component/ReelContainer.h"
#include "platform/display/MovieClip.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor::slot {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class ReelTest : public RuntimeTest {
protected:
    ReelTest() {
        reel.on(Event::COMPLETE, &listener, [this] { ++completions; });
    }

    ReelContainer& column(int index) const { return dynamic_cast<ReelContainer&>(reel.childAt(index)); }

    /// The names of the clips that lie in the cells.
    Grid shownGrid() const {
        // Each configured centre is turned from stage to reel coordinates before the hit test; a
        // clip must lie under each one, as the result is dereferenced.
        Grid grid;
        for (const Point centre : reel.reelConfiguration().symbolList) {
            grid.push_back(reel.hitTest(reel.globalToLocal(centre))->name());
        }
        return grid;
    }

    std::vector<double> landingTimes() {
        // Call it right after a spin, because times count from this call. A column that never
        // completes keeps 0.
        std::vector<double> times(REEL_COLUMNS);
        const double start = runtime.elapsed();
        for (int index = 0; index < REEL_COLUMNS; ++index) {
            column(index).once(Event::COMPLETE, &listener, [&, index] { times[index] = runtime.elapsed() - start; });
        }
        runUntil([this] { return !reel.isPlayingReels(); });
        return times;
    }

    Ref<LibraryLoader> library = openPlainSlot();
    Sprite& screen = library->scene("mainscreen");
    Reel& reel = screen.child<Reel>("reel");
    const Grid grid = gridOf("afcfx wbgrx cxaax");
    Owner listener;
    int completions = 0;
};

TEST_F(ReelTest, LandsOnTheGridColumnByColumnAndHoldsTheColumnsWithAnticipation) {
    // A landing takes about a second from its stop delay, and half of that when the column is sped up.
    const auto near = [](const std::vector<double>& times) { return Pointwise(DoubleNear(0.07), times); };
    reel.spin(grid);
    EXPECT_THAT(landingTimes(), near({2, 2.3, 2.6, 2.9, 3.2}));
    EXPECT_EQ(shownGrid(), grid);

    // Unheld, columns 3 and 4 would land at 3.9 and 4.2. Column 3 waits one hold: 3.9 + 1.5 = 5.4.
    // Column 4 waits two and lands half a second faster: 4.2 + 3 - 0.5 = 6.7.
    reel.setIsFreespin(false);
    reel.spin(grid, {{.dramaIndexes = {3, 4}, .symbol = "f"}}, 1.5);
    EXPECT_THAT(landingTimes(), near({3, 3.3, 3.6, 5.4, 6.7}));
    // Cancelling at column 3 spares column 4 its second hold, 6.7 - 1.5 = 5.2, so it lands before
    // column 3.
    reel.spin(grid, {{.dramaIndexes = {3, 4}, .symbol = "f", .cancelIndex = 3}}, 1.5);
    EXPECT_THAT(landingTimes(), near({3, 3.3, 3.6, 5.4, 5.2}));

    reel.setIsFreespin(true);
    reel.spin(grid);
    EXPECT_THAT(landingTimes(), near({1.8, 2.1, 2.4, 2.7, 3}));
    EXPECT_EQ(completions, 4);
}

TEST_F(ReelTest, LightsAScattersColumnUntilTheHopeIsGone) {
    const DisplayObject& light = screen.child("drama_backgrounds.f_2");
    reel.spin(grid, {{.columns = {1}, .symbol = "f", .cancelIndex = 3}});
    EXPECT_TRUE(runUntil([&] { return light.visible(); }));
    EXPECT_TRUE(!column(1).isSpinning() && column(2).isSpinning());
    EXPECT_TRUE(runUntil([&] { return !light.visible(); }));
    EXPECT_TRUE(!column(3).isSpinning() && column(4).isSpinning());
}

TEST_F(ReelTest, CompletesOnceWhenStoppedOrStartedAnewHalfWay) {
    reel.spin(gridOf("xxxxx xxxxx xxxxx"));
    // By now the columns due at 2 and 2.3 seconds have landed and three still turn.
    runFor(2.45);
    reel.spin(grid);
    runFor(2.75);
    EXPECT_EQ(completions, 0);
    reel.ceaseRunningSpin();
    EXPECT_EQ(shownGrid(), grid);
    // Stopping a reel that already stands must not report a second completion.
    reel.ceaseRunningSpin();
    runFor(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReelTest, NeverRunsOutOfASymbolsClips) {
    // With two symbols, fillers often take every clip of the one that has to land.
    ReelContainer::Pool pool;
    for (const std::string& symbol : gridOf("aaaa cccc")) {
        pool.emplace_back(library->getAnimclip("symbol_" + symbol))->setName(symbol);
    }
    // Three cells need three of the four "a" clips, so fillers may keep one at most.
    const auto strip = make<ReelContainer>(3, Rect{0, 0, 150, 432}, pool);
    for (int spin = 0; spin < 100; ++spin) {
        strip->spinReel(1, gridOf("aaa"));
        ASSERT_TRUE(runUntil([&] { return !strip->isSpinning(); }));
        strip->setReelSlotsPositions(gridOf("aaa"));
    }
    EXPECT_THROW(strip->setReelSlotsPositions(gridOf("aza")), std::invalid_argument);
}

TEST_F(ReelTest, ExpandsAndMarksOnlyWhatHasWon) {
    // Columns 0 and 2 are full of w, but only cell 5, in column 0, is among the winners.
    reel.setDrawnSymbols(gridOf("wawxx wawxx wxwxx"));
    EXPECT_FALSE(reel.animateExpandables({1, 6}));
    EXPECT_TRUE(reel.animateExpandables({5, 6}));
    EXPECT_TRUE(screen.child("expandables.w_0").visible() && !screen.child("expandables.w_2").visible());

    // Cell 5 is row 1, column 0, hence the badge 1_0. Cell 6 holds "a", which is not listed, and
    // gets none.
    reel.animateMultipliers({5, 6}, 2, {"w"});
    const Sprite& badges = screen.child<Sprite>("symbol_multipliers");
    EXPECT_TRUE(badges.child("multiplier_x2_1_0").visible() && !badges.child("multiplier_x2_1_1").visible());
    reel.spin(grid);
    EXPECT_FALSE(badges.child("multiplier_x2_1_0").visible() || screen.child("expandables.w_0").visible());
}

}  // namespace
}  // namespace pellamor::slot
