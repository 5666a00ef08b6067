/*
 * Checks a bingo card on a live screen: opening and closing, marks, lit patterns and reported
 * daubs, and apart from that the shortening of long numbers. The card tests share a fixture that
 * puts the screen on the stage and works on its first card. Switches are sent while earlier ones
 * still run, as the last one has to win.
 */
#include "games/bingo/BingoTest.h"
#include "games/bingo/components/CardAlmostNumber.h"
#include "games/bingo/components/PrizeAnimation.h"

namespace pellamor::bingo {
namespace {

class CardTest : public BingoTest {
protected:
    CardTest() { Stage::instance().addChild(*screen); }

    Card& card = *cards[0];
};

TEST_F(CardTest, EndsUpAsItWasLastAskedTo) {
    // A minus closes, a plus opens and a space waits a second. In "- +-" the card has time to
    // close, then is told to close again 0.05 seconds into its opening.
    for (const std::string_view switches : {"-+", "-+-", "- +-", "- +-+", "+"}) {
        for (const char next : switches) {
            next == ' ' ? runFor(1) : next == '+' ? card.openCard() : card.closeCard();
            runFor(0.05);
        }
        runFor(2);
        const bool isOn = switches.back() == '+';
        EXPECT_EQ(card.isOpen(), isOn) << switches;
        EXPECT_EQ(cell(0, 7).visible(), isOn) << switches;
        EXPECT_EQ(isLive("turn-on-card1"), isOn) << switches;
        EXPECT_EQ(isLive("turn-off-card1"), !isOn) << switches;
        // Opened again, so that the next sequence also starts from an open card.
        card.openCard();
        runFor(1);
    }
}

TEST_F(CardTest, PreDaubsCountFromTheLowestBitAndOutlastTheMarkers) {
    card.preDaub(0b1);
    card.drawMarkerAt(0, Card::MARKER_DRAW);
    card.resetBatch();
    EXPECT_TRUE(shows(0, 0, "predaub_1") && shows(0, 14, "normal_15"));
}

TEST_F(CardTest, ALargerPatternPutsOutTheSmallerOnesInsideIt) {
    const auto isLit = [&](std::string_view mask) { return card.descendant<PrizeAnimation>(mask).isLit; };
    card.playPrizeAnimation(0b11111'00000'00000);
    card.playPrizeAnimation(0b00000'00000'11111);
    // This mask contains the first pattern but shares no cell with the second, which must stay
    // lit.
    card.playPrizeAnimation(0b11111'11111'00000);
    EXPECT_FALSE(isLit("111110000000000"));
    EXPECT_TRUE(isLit("000000000011111") && isLit("111111111100000"));
}

TEST_F(CardTest, ReportsTheDaubsOfLiveCellsOnly) {
    std::vector<DaubInfo> daubs;
    card.setDaubNumberCallback([&](DaubInfo daub) { daubs.push_back(daub); });
    const auto touchEight = [&] { Input::instance().tap(card.getNumberGlobalPosition(8).value()); };
    touchEight();
    card.activateDaub();
    touchEight();
    card.disableDaub(7);
    touchEight();

    ASSERT_EQ(daubs.size(), 1U);
    // Cell 7 is row 1, column 2, as a row has five cells: 7 = 1 * 5 + 2.
    EXPECT_EQ(std::tuple(daubs[0].position, daubs[0].value, daubs[0].col, daubs[0].row), std::tuple(7, 8, 2, 1));
}

TEST(CardAlmostNumberTest, ShortensWithoutRounding) {
    // Digits are cut off, so 123999 gives 123.9k and not 124k. A fraction that starts with 0 is
    // dropped, as in 12099, but 123099999 keeps its 123.0m.
    const std::pair<std::string, std::string> cases[] = {
        {"1234", "1234"},    {"12399", "12.39k"},     {"12099", "12k"},        {"123999", "123.9k"},
        {"123099", "123k"},  {"1239999", "1.239m"},   {"1099999", "1m"},       {"12399999", "12.39m"},
        {"12099999", "12m"}, {"123099999", "123.0m"}, {"1234599999", "1234m"},
    };
    for (const auto& [digits, shown] : cases) {
        EXPECT_EQ(CardAlmostNumber::shorten(digits), shown);
    }
}

}  // namespace
}  // namespace pellamor::bingo
