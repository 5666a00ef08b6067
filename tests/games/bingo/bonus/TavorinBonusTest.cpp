/*
 * Covers six bonus screens by scripting a round, tapping as a player would and timing the end
 * callback. Stray taps are mixed in, such as a second spin or a target after the round is over,
 * and must change nothing. Screens are set up again after use to show that colours, marks and
 * totals are cleared. The popup's figure is compared with the round's prize, also where the picks
 * on screen do not add up to it.
 */
#include "games/bingo/bonus/BonusTest.h"
#include "platform/display/MovieClip.h"
#include "scenes/display/IncrementalLabel.h"

#include <fmt/format.h>

namespace pellamor::bingo {
namespace {

constexpr Color YELLOW = 0xFFFF00;
constexpr Color GREY = 0x9C9C9C;

class WheelBonusTest : public BonusTest {
protected:
    WheelBonusTest() : BonusTest("tavorin_lagoon", "wheel_bonus") {}

    // Labels count from 1 and the round's index from 0, so index 3 lands on label 4.
    TextField& label(int number) const { return field(fmt::format("wheel.wheel_lbl_{}", number)); }
};

TEST_F(WheelBonusTest, BringsThePrizeToTheTopAndEndsAlsoBeyondItsLabels) {
    const std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    play({.prize = 4, .pool = pool, .index = 3});
    tap("spin-button");
    // The second tap must neither restart the spin nor end the round twice; expectEndIn() would
    // notice both.
    tap("spin-button");
    expectEndIn(6 + 2.5);
    const Point fromHub = label(4).globalBounds().center() - bonus.child("wheel").position();
    // With y growing downwards, no offset in x and a negative y put the label straight above the
    // hub.
    EXPECT_NEAR(fromHub.x, 0, 0.1);
    EXPECT_LT(fromHub.y, 0);
    EXPECT_EQ(label(4).text(), "4");
    EXPECT_EQ(label(4).color(), YELLOW);
    EXPECT_EQ(label(5).color(), GREY);

    play({.prize = 12, .pool = pool, .index = 11});
    // Checked before the spin: starting the next round has already cleared the colours and turned
    // the wheel back.
    EXPECT_EQ(label(4).color(), WHITE);
    EXPECT_EQ(bonus.child("wheel").rotation(), 0);
    tap("spin-button");
    expectEndIn(6 + 2.5);
    EXPECT_EQ(collect(), "12");
}

class PickTest : public BonusTest {
protected:
    explicit PickTest(std::string_view scene) : BonusTest("tavorin_lagoon", scene) {}

    static std::string part(int target, std::string_view name) {
        return fmt::format("targetList.target_{}.{}", target, name);
    }

    // Taps both ends of the range and lets no time pass between, so several targets can be opening
    // at once.
    void pick(int from, int to) const {
        for (int target = from; target <= to; ++target) {
            tap(part(target, "button"));
        }
    }
};

class MatchBonusTest : public PickTest {
protected:
    MatchBonusTest() : PickTest("match_bonus") {}
};

TEST_F(MatchBonusTest, MarksEachValueUntilThreeMatch) {
    play({.prize = 5, .pool = {5, 10, 20}, .choices = {5, 10, 0, 5, 20, 5}});
    pick(0, 2);
    EXPECT_TRUE(visible(part(2, "button"))) << "a choice of 0 reveals nothing";
    EXPECT_TRUE(visible("matchMarker.m_0_0") && !visible("matchMarker.m_0_1"));
    // Choices are dealt in the order of the picks, not by target, and the 0 has been used up.
    // Targets 2, 3 and 4 therefore get 5, 20 and 5, and the last of these is the third 5; the tap
    // on target 5 comes too late.
    pick(2, 5);
    EXPECT_TRUE(visible(part(5, "button"))) << "the round was over";
    EXPECT_FALSE(visible(part(4, "text"))) << "it is still opening";

    expectEndIn(2.5);
    EXPECT_TRUE(visible(part(4, "text")) && visible("matchMarker.m_0_2"));
    EXPECT_EQ(field(part(4, "text")).color(), YELLOW);
    EXPECT_EQ(field(part(1, "text")).color(), GREY);
    EXPECT_EQ(field("matchMarker.lbl_match_0").color(), YELLOW);
    EXPECT_EQ(field("matchMarker.lbl_match_1").color(), GREY);
    EXPECT_EQ(bonus.child(part(5, "animclip")).alpha(), 0);

    bonus.setup({.pool = {5, 10, 20}});
    EXPECT_FALSE(visible("matchMarker.m_0_0") || visible(part(4, "text")) || visible(part(5, "button")));
    EXPECT_EQ(field("matchMarker.lbl_match_0").color(), WHITE);
}

TEST_F(MatchBonusTest, EndsWithMoreChoicesThanTargetsOrWithNone) {
    // No 7 is in the pool, so nothing can match, and twelve picks use up the targets with two
    // choices left over.
    play({.prize = 5, .pool = {5}, .choices = std::vector<int>(14, 7)});
    pick(0, 11);
    expectEndIn(2.5);
    EXPECT_EQ(collect(), "5");

    // Without choices there is nothing to tap: the round ends by itself, timed from its start.
    play({.prize = 8});
    expectEndIn(2.5);
    EXPECT_EQ(collect(), "8");
}

class CollectBonusTest : public PickTest {
protected:
    CollectBonusTest() : PickTest("collect_bonus") {}
};

TEST_F(CollectBonusTest, AddsUpUntilTheCollectOrTheLastTarget) {
    bonus.setup({.prize = 35, .choices = {20, 15, 0}});
    pick(0, 0);
    EXPECT_EQ(field("totalWonText").text(), "0") << "it has not started";
    bonus.start();
    pick(0, 0);
    // A second tap on an open target must not take the next choice, or the total would be 35
    // already.
    pick(0, 0);
    EXPECT_EQ(field("totalWonText").text(), "20");
    pick(1, 2);
    expectEndIn(2);
    EXPECT_EQ(field(part(2, "text")).text(), "COLLECT");
    EXPECT_EQ(collect(), "35");

    // Twelve targets of 10 make 120, yet the total must close on the round's 140.
    play({.prize = 140, .choices = std::vector<int>(14, 10)});
    pick(0, 11);
    EXPECT_FALSE(visible(part(0, "text"))) << "the last play's text is hidden until the target has opened";
    expectEndIn(2);
    EXPECT_EQ(field("totalWonText").text(), "140");
}

class WaveBonusTest : public BonusTest {
protected:
    WaveBonusTest() : BonusTest("tavorin_surf", "wave_bonus") {}
};

TEST_F(WaveBonusTest, DoesATrickForEachBandAndWipesOutShortOfFive) {
    // Each prize is paired with the figures that its label shows in turn. A trick adds the prize
    // divided by the number of tricks, rounded down, and the last one lands on the prize itself:
    // 750 over four goes up by 187 to 561, then to 750.
    const std::vector<std::pair<int, std::vector<double>>> rides{
        {0, {0}},
        {100, {0, 100}},
        {101, {0, 50, 101}},
        {201, {0, 67, 134, 201}},
        {750, {0, 187, 374, 561, 750}},
        {751, {0, 150, 300, 450, 600, 751}},
    };
    const auto& won = bonus.child<IncrementalLabel>("won_label");
    for (const auto& [prize, expected] : rides) {
        SCOPED_TRACE(prize);
        bonus.setup({.prize = prize});
        // Under the intro popup, from a scene that was used before, the win waits unseen at nought for the ride.
        EXPECT_FALSE(won.visible());
        EXPECT_EQ(won.text(), "0");
        play({.prize = prize});
        EXPECT_TRUE(won.visible());
        tap("goButton");
        std::vector<double> shown{won.value()};
        bool wipedOut = false;
        // Looks on while the ride runs, noting each change of the figure. The wipeout is
        // remembered once seen, since the surfer may be hidden again by the end.
        const auto watch = [&] {
            if (won.value() != shown.back()) {
                shown.push_back(won.value());
            }
            wipedOut |= visible("wave.surfer_wipeout");
            return ends > 0;
        };
        ASSERT_TRUE(runUntil(watch, 60));
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(wipedOut, prize <= 750);
        // The list starts with the 0 before the first trick, so its size less one is the number of
        // tricks: five for 751, which puts the meter at 501 + 195 = 696.
        EXPECT_EQ(bonus.child("set-meter").x(), 501 + 39 * (expected.size() - 1));
        runFor(10);
        EXPECT_EQ(ends, 1) << "the ride has stopped";
    }
}

class FootballBonusTest : public BonusTest {
protected:
    FootballBonusTest() : BonusTest("tavorin_surf", "football_bonus") {}
};

TEST_F(FootballBonusTest, ThePrizeDecidesBetweenASaveAndAGoal) {
    play({.prize = 0});
    tap("targets.target_4");
    // The shot is taken already, so this second target must be ignored.
    tap("targets.target_0");
    expectEndIn(0.7 + 4);
    EXPECT_TRUE(visible("keeper_block") && !visible("keeper") && !visible("ball"));
    EXPECT_EQ(bonus.child("keeper_block").scaleX(), -1);
    EXPECT_EQ(field("text").text(), "MISS");
    EXPECT_EQ(collect(), "0");

    play({.prize = 300});
    EXPECT_EQ(field("text").alpha(), 0);
    tap("targets.target_1");
    expectEndIn(0.7 + 4.8);
    EXPECT_TRUE(visible("keeper") && !visible("keeper_block") && visible("ball"));
    EXPECT_EQ(bonus.child("keeper").scaleX(), -1);
    EXPECT_EQ(bonus.child("ball").position(), (Point{417, 268}));
    EXPECT_FLOAT_EQ(bonus.child("ball").scaleX(), 0.33F);
    EXPECT_EQ(field("text").text(), "300");
}

TEST_F(FootballBonusTest, OnlyAGoalIsOfferedForSharing) {
    int shares = 0;
    // The share finishes at once by calling done, so the popup can close within the wait below.
    bonus.setShareCoinsCallback([&](std::int64_t, ShareReason, Callback done, const std::string&) {
        ++shares;
        done();
    });
    for (const int prize : {0, 300}) {
        SCOPED_TRACE(prize);
        play({.prize = prize});
        tap("targets.target_2");
        // Longer than either ending, 4.7 seconds for a save and 5.5 for a goal.
        runFor(6);
        // collect() shows its popup with sharing turned off, so this one is shown by hand with it
        // on.
        Sprite& popup = Stage::instance().addChild(library->scene(bonus.getEndPopupName()));
        bonus.showEndPopup(popup, true, [&popup] { popup.removeFromParent(); });
        runFor(POPUP_SECONDS);
        EXPECT_EQ(popup.child("share_button").visible(), prize > 0);
        EXPECT_EQ(popup.child("share_text").visible(), prize > 0);
        EXPECT_EQ(popup.child<TextField>("title").text(), prize > 0 ? "You Won!" : "MISS");
        Input::instance().tap(popup.child("button").globalBounds().center());
        runFor(POPUP_SECONDS);
        EXPECT_EQ(popup.parent(), nullptr);
    }
    EXPECT_EQ(shares, 1);
}

}  // namespace
}  // namespace pellamor::bingo
