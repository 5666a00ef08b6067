/*
 * Steps labels frame by frame and compares the texts they show on their way to a number. The
 * countTo helper resets a label, starts a count and gathers one text for each frame until the
 * arrival counter moves. That counter is never reset, so tests look at its change or its total.
 * The game header is checked as well, as its balance counts up in the same way.
 */
#include "scenes/display/IncrementalLabel.h"

#include "core/utils/Json.h"
#include "scenes/display/GameHeader.h"
#include "scenes/display/WidgetTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

using testing::ElementsAre;

class IncrementalLabelTest : public WidgetTest {
protected:
    /// The text of every frame up to the arrival.
    std::vector<std::string> countTo(double from, double to) {
        label.reset(from);
        label.setValue(to);
        std::vector<std::string> shown;
        // The limit of 1000 frames keeps a label that never arrives from hanging the test. The
        // text of the arriving frame is still included.
        for (const int before = arrivals; arrivals == before && shown.size() < 1000;) {
            runtime.step();
            shown.push_back(label.text());
        }
        return shown;
    }

    IncrementalLabel& label = stage.add<IncrementalLabel>();
    const int& arrivals = count(label, Event::COMPLETE);
};

TEST_F(IncrementalLabelTest, CoversATenthOfTheGapEachFrame) {
    struct Case {
        double from;
        double to;
        std::vector<std::string> start;
        std::size_t frames;
    };
    // From 0 to 1000 the steps are 1000 / 10 = 100, then 900 / 10 = 90, then 810 / 10 = 81, which
    // gives 100, 190 and 271. From 0 to 10 a tenth would soon be tiny, so each step is at least 1
    // and the count takes 10 frames.
    for (const Case& test : {Case{0, 1000, {"100", "190", "271", "344"}, 50}, Case{1000, 0, {"900", "810", "729"}, 59},
                             Case{0, 10, {"1", "2", "3"}, 10}, Case{-500, 500, {"-499", "-498", "-497"}, 91}}) {
        auto shown = countTo(test.from, test.to);
        EXPECT_EQ(shown.size(), test.frames);
        EXPECT_EQ(std::stod(shown.back()), test.to);
        shown.resize(test.start.size());
        EXPECT_EQ(shown, test.start);
    }

    label.setDecimals(2);
    label.setShowPercent(true);
    // The gap of 0.5 is less than the smallest step, so one frame is enough. The percent sign is
    // only appended, and the value is not multiplied by 100.
    EXPECT_THAT(countTo(0, 0.5), ElementsAre("0.50%"));
}

TEST_F(IncrementalLabelTest, KeepsAColourFromOutsideUntilTheSignChanges) {
    label.setColor(0x123456);
    // The order matters: 5 leaves the sign as it was and keeps the colour, -1 turns it red, and
    // going back to 0 gives white and not the colour from outside.
    for (const auto& [value, color] : {std::pair{5, 0x123456U}, {-1, 0xff0000U}, {0, WHITE}}) {
        label.reset(value);
        EXPECT_EQ(label.color(), color);
    }
}

TEST_F(IncrementalLabelTest, CountsOnlyOnTheStageAndAnnouncesOnlyRealArrivals) {
    // The label already stands at 0, so there is nothing to arrive at.
    label.setValue(0);
    runFor(0.1);
    EXPECT_EQ(arrivals, 0);

    // Holds the label while it has no parent that would keep it.
    const auto kept = refTo(label);
    label.removeFromParent();
    label.setValue(1000);
    runFor(2);
    stage.addChild(label);
    runtime.step();
    // A tenth of 1000, so the two seconds off the stage have not moved the count at all.
    EXPECT_EQ(label.text(), "100");

    label.reset(7);
    // The reset is itself announced in a later frame, in time for this listener. It adds 2 to 7,
    // and reaching 9 is the second arrival. Listening just once keeps the label from counting on
    // without end.
    label.once(Event::COMPLETE, &stage, [&](const Event& event) { label.setValue(event.data<double>() + 2); });
    runFor(1);
    EXPECT_EQ(label.text(), "9");
    EXPECT_EQ(arrivals, 2);
}

TEST_F(IncrementalLabelTest, IsMadeFromJsonOrFromASceneItem) {
    // The value wins over the empty text and, being negative, takes the colour given here in place
    // of red.
    const auto made = IncrementalLabel::fromJson(json::parse(
        R"({"name": "debt", "width": 90, "height": 30, "text": "", "x": 4, "value": -2.25, "decimals": 2,
            "negativeColor": "00ff00"})"));
    EXPECT_EQ(made->name(), "debt");
    EXPECT_EQ(made->bounds(), (Rect{4, 0, 90, 30}));
    EXPECT_EQ(made->text(), "-2.25");
    EXPECT_EQ(made->color(), 0x00ff00U);

    EXPECT_EQ(textOf(show("gallery"), "debt"), "-12.50");
}

using GameHeaderTest = WidgetTest;

TEST_F(GameHeaderTest, CountsToItsAmountsAndShowsItsOverlayWhileDisabled) {
    auto& header = show("gallery").child<GameHeader>("game_header");
    header.setBalance(12000);
    header.setWon(35);
    header.setTotalBet(1000);
    EXPECT_EQ(textOf(header, "total_bet_label"), "1000");
    // The total bet is shown at once, while the balance has not yet begun to count.
    EXPECT_EQ(textOf(header, "balance_label"), "0");
    runFor(2);
    EXPECT_EQ(textOf(header, "balance_label"), "12000");
    EXPECT_EQ(textOf(header, "won_label"), "35");

    DisplayObject& overlay = header.child("disabled_image");
    EXPECT_FALSE(overlay.visible());
    header.disable();
    EXPECT_TRUE(overlay.visible());

    overlay.removeFromParent();
    // Looks for the overlay anew and finds none, so enable has to manage without it.
    header.init();
    header.enable();
    EXPECT_TRUE(overlay.visible()) << "a header without an overlay has nothing to hide";
}

}  // namespace
}  // namespace pellamor
