/*
 * Plays the bonus popup in simulated time and looks at its parts at set moments, up to the
 * callback that reports it closed. One popup is opened again and again, so each opening has to put
 * back what the last one moved or faded.
 */
#include "scenes/display/HourlyBonus.h"

#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class HourlyBonusTest : public WidgetTest {
protected:
    /// The fixture's effect lasts a second.
    static constexpr double AMOUNT_AT = 2;
    static constexpr double CLOSED_AT = 5.9;

    HourlyBonusTest() {
        bonus.setClosePopupCallback([this] { ++closed; });
    }

    HourlyBonus& bonus = show<HourlyBonus>("hourly_bonus");
    int closed = 0;
};

TEST_F(HourlyBonusTest, RevealsEachAmountFromTheStart) {
    // Read before the first opening, since each show ends with the coin somewhere else.
    const Point coinHome = bonus.child("coin_2").position();
    for (const int amount : {250, 1500}) {
        closed = 0;
        const double start = runtime.elapsed();
        bonus.openPopup(amount);
        runFor(AMOUNT_AT - 0.1);
        EXPECT_EQ(bonus.child("win_label").alpha(), 0);
        EXPECT_TRUE(bonus.child("fireworks").visible());
        // Now 1.9 + 1 = 2.9 seconds in, well after the amount has appeared.
        runFor(1);
        EXPECT_EQ(textOf(bonus, "win_label"), std::to_string(amount));
        EXPECT_EQ(bonus.child("win_label").alpha(), 1);
        EXPECT_EQ(bonus.child("coin_2").position(), coinHome);
        EXPECT_FALSE(bonus.child("fireworks").visible());

        ASSERT_TRUE(runUntil([&] { return closed > 0; }));
        EXPECT_NEAR(runtime.elapsed() - start, CLOSED_AT, 0.06);
        EXPECT_EQ(bonus.child("coin_2").position(), (Point{60, -160}));
        EXPECT_EQ(bonus.child("box").y(), -600);
        EXPECT_EQ(bonus.child("win_label").alpha(), 0);
    }
}

TEST_F(HourlyBonusTest, ClosedEarlyItCallsBackOnceAndDisposedNever) {
    // Two of these moments lie before the amount appears at 2 seconds, and one lies after it.
    for (const double after : {0.2, 1.5, 4.5}) {
        closed = 0;
        bonus.openPopup(250);
        runFor(after);
        bonus.finishAnimation();
        // Waits for as long as a full show takes, so a callback left over from it would be counted
        // as a second one.
        runFor(CLOSED_AT);
        EXPECT_EQ(closed, 1) << after;
        EXPECT_EQ(bonus.child("win_label").alpha(), 0) << after;
    }

    bonus.openPopup(250);
    runFor(0.2);
    library().dispose();
    runFor(CLOSED_AT);
    // Still the 1 from the last round, so the disposed popup has not called back.
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace pellamor
