/*
 * Steps a payline panel through sets of wins and checks which lines, frames and tags are on show.
 * A set begins with all its lines at once and then goes on one prize at a time, so time is moved
 * by whole animation steps. The state is read back as a short string, which the expectations
 * compare.
 */
#include "games/slot/component/PaylinesPanel.h"

#include "core/events/GameEvent.h"
#include "games/slot/PlainSlot.h"
#include "games/slot/component/Line.h"
#include "games/slot/component/Tag.h"
#include "platform/text/TextField.h"
#include "support/RuntimeTest.h"

namespace pellamor::slot {
namespace {

class PaylinesPanelTest : public RuntimeTest {
protected:
    /// Each line on show with its framed columns from the left, and "*" when its tag is lit.
    std::string shown() const {
        std::string lines;
        for (const std::string name : {"1", "2", "3"}) {
            if (const Line& line = panel.child<Line>(name); line.visible()) {
                // to_string puts the highest column first, so the string is turned round for
                // column 0 to lead.
                const std::string bits = line.framedColumns().to_string();
                lines += name + ":" + std::string(bits.rbegin(), bits.rend());
            }
            lines += panel.child<Tag>("tagHolder." + name).look() == Tag::Look::Lit ? "* " : "";
        }
        return lines;
    }
    std::string next() {
        runFor(PaylinesPanel::animationSeconds());
        return shown();
    }

    Ref<LibraryLoader> library = openPlainSlot();
    PaylinesPanel& panel = library->scene("mainscreen").child<PaylinesPanel>("payline");
    // Cells count along rows of five: 5 is the middle row's first and 9 its last. So fromLeft
    // frames 11000, fromRight 00011, and both together 11011.
    const PrizeEntry fromLeft{.name = "left", .count = 2, .line = 1, .toAnimate = {5, 6}};
    const PrizeEntry fromRight{.name = "right", .count = 2, .line = 1, .toAnimate = {9, 8}};
    const PrizeEntry bottom{.name = "bottom", .count = 3, .line = 3, .toAnimate = {10, 11, 12}};
    const PrizeEntry scatter{.name = "scatter", .toAnimate = {0, 2, 4}};
};

TEST_F(PaylinesPanelTest, ShowsEveryWinAndThenOneAtATimeFramingTheCellsThatWon) {
    panel.resetLines();
    panel.animate({fromLeft, fromRight, bottom});
    EXPECT_EQ(shown(), "1:11011* 3:11100* ");
    // The single steps begin with the second prize and come to the first last: right, bottom,
    // left.
    EXPECT_EQ(next(), "1:00011* ");
    EXPECT_EQ(next(), "3:11100* ");

    panel.setOnHold(true);
    EXPECT_EQ(next(), "3:11100* ");
    panel.setOnHold(false);
    EXPECT_EQ(next(), "1:11000* ");
    panel.reset();
    EXPECT_EQ(next(), "");
}

TEST_F(PaylinesPanelTest, TellsOfEachPrizeAndTheMarqueeNamesIt) {
    panel.resetLines();
    Owner listener;
    std::string heard;
    panel.on(GameEvent::SWAP_LINE_ALINMATION, &listener,
             [&](const Event& event) { heard += event.data<PrizeEntry>().name; });
    panel.animate({bottom, scatter});
    // A scatter has no line to show. The opening step for all prizes sends no event, so scatter is
    // heard first.
    EXPECT_EQ(next(), "");
    runFor(0.2);
    EXPECT_EQ(library->scene("mainscreen").child<TextField>("btn_bar.display_phrases.text").text(),
              "3 × scatter pays 0");
    next();
    EXPECT_EQ(heard, "scatterbottom");
}

TEST_F(PaylinesPanelTest, DimsTheTagsOfLinesThatAreNotPlayed) {
    panel.setNumberOfActiveLines(2);
    EXPECT_TRUE(panel.child<Tag>("tagHolder.2").isEnabled() && !panel.child<Tag>("tagHolder.3").isEnabled());
    EXPECT_EQ(shown(), "");
}

// The last of 25 lines completes the turn at red; 13 of 25 is just past half way, near cyan.
TEST(LineTest, ColoursGoAroundTheWheel) {
    EXPECT_EQ(lineColor(1, 25), 0xfb5d27);
    EXPECT_EQ(lineColor(13, 25), 0x02b1cc);
    EXPECT_EQ(lineColor(25, 25), 0xff4040);
}

}  // namespace
}  // namespace pellamor::slot
