/*
 * Feeds hand-made states to the main screen, with no controller or math behind it, and checks what
 * it shows and which callbacks it calls. Each state describes one ball, with the markings and
 * prizes of every card after it; draw builds an empty series, and the tests fill in the states
 * they need. The fixture also plays the controller's part, so a bonus ends only when a test calls
 * endBonusCallback. The last tests turn to the extra ball panel and to the checks made when it is
 * built from JSON.
 */
#include "games/bingo/BingoTest.h"
#include "games/bingo/components/BallManager.h"
#include "games/bingo/components/CardAlmostNumber.h"
#include "games/bingo/components/DorvelExtraball.h"
#include "games/bingo/components/PatternManager.h"
#include "games/bingo/math/BingoRules.h"

#include <gmock/gmock.h>

namespace pellamor::bingo {
namespace {

// One bit for each of the 15 cells, in three rows of five.
constexpr Marking TOP_ROW = 0b11111'00000'00000;

/// The screen alone, replaying states that the test makes up.
class BingoMainscreenTest : public BingoTest {
protected:
    // Places in the Dorvel paytable.
    static constexpr int LETTER_T = 8;
    // Two neighbouring patterns with bonuses, which one ball can complete together.
    static constexpr int POT_BONUS = 9;
    static constexpr int PATH_BONUS = 10;
    static constexpr int TOP_LINE = 13;

    BingoMainscreenTest() : BingoTest("dorvel_bingo") {
        Stage::instance().addChild(*screen);
        screen->setPatterns(patterns);
        // Both totals are set before createBalls, which makes the balls.
        screen->ballManager().setTotalBallsBase(30);
        screen->ballManager().setTotalExtraballs(10);
        screen->ballManager().createBalls();
        // The first number multiplies the pays in the paytable; the second is the total bet.
        screen->setBet(3, 60);
        screen->setEndBaseGameCallback([this] { ++baseGamesEnded; });
        screen->setStartBonusCallback([this](const std::string& name, const BonusRound&) { bonuses.push_back(name); });
    }

    /// A draw in which nothing happens.
    static std::vector<BingoState> draw(int balls) {
        // Ball numbers follow the index, so draw(3) gives balls 1, 2 and 3. At least one ball is
        // needed, because back() on an empty vector is undefined.
        std::vector<BingoState> states(balls);
        for (int index = 0; index < balls; ++index) {
            states[index].index = index;
            states[index].ball = index + 1;
            states[index].isBaseGame = true;
            states[index].cards.resize(MAX_CARDS);
        }
        states.back().isLastState = true;
        return states;
    }

    int ballsThrown() const {
        // A ball counts as thrown once its display object is visible.
        return static_cast<int>(std::ranges::count_if(screen->ballManager().children(), &DisplayObject::visible));
    }
    std::string wonOn(int card) const { return cards[card]->child<TextField>("won_label").text(); }

    // Returns the glyphs of the small label in a cell in child order, so a prize of 70 gives "7"
    // and then "0".
    std::vector<Texture> nearLabel(int card, int position) const {
        std::vector<Texture> glyphs;
        const auto labels = childrenOf<CardAlmostNumber>(cards[card]->child<Sprite>("numbers"));
        std::ranges::transform(childrenOf<Image>(*labels[position]), std::back_inserter(glyphs), &Image::texture);
        return glyphs;
    }
    Texture glyph(const std::string& id) const { return library->getTexture("small_numbers_" + id); }

    std::vector<BingoPattern> patterns = BingoRules::read(library->mathObject()).patterns;
    int baseGamesEnded = 0;
    std::vector<std::string> bonuses;
};

TEST_F(BingoMainscreenTest, BallsComeAtTheChosenSpeedAndTheMillTurnsWithThem) {
    const auto& mill = screen->child<Image>("mill");
    screen->playBaseGame(draw(10));
    runFor(1.1);
    EXPECT_EQ(ballsThrown(), 3);
    // 1.1 seconds are 66 frames at 60 a second, with a turn of 0.04 in each. The tolerance is
    // little more than one frame.
    EXPECT_NEAR(mill.rotation(), -0.04 * 66, 0.05);
    runFor(3);
    EXPECT_EQ(baseGamesEnded, 1);
    const float atRest = mill.rotation();
    runFor(1);
    // Exact equality holds because the mill does not turn at all after the draw.
    EXPECT_EQ(mill.rotation(), atRest);

    screen->finish(0);
    screen->refreshStatus(true);
    // The event is raised on the button itself, not tapped through the stage.
    button("turbo-play-button").bubble(Event::TRIGGERED);
    screen->playBaseGame(draw(30));
    runFor(1.01);
    EXPECT_EQ(ballsThrown(), 20);
}

TEST_F(BingoMainscreenTest, PrizesHoldTheDrawAndAreCountedOneByOne) {
    auto states = draw(3);
    // Both states carry the same prizes, but only the first has wasAlmost set. The third ball must
    // therefore add nothing, and the total stays at 30 + 40 = 70.
    for (int index : {1, 2}) {
        states[index].prize = 70;
        states[index].cards[1].marking = states[index].cards[3].marking = TOP_ROW;
        states[index].cards[1].prizes = {{.pattern = TOP_LINE, .prize = 30, .wasAlmost = index == 1}};
        states[index].cards[3].prizes = {{.pattern = TOP_LINE, .prize = 40, .wasAlmost = index == 1}};
    }
    screen->playBaseGame(states);

    ASSERT_TRUE(runUntil([&] { return shownWon() > 0; }));
    // The first card has been counted and the second has not, though its winning cells are already
    // marked.
    EXPECT_EQ(wonOn(1) + " " + wonOn(3), "30 0");
    EXPECT_TRUE(shows(3, 4, "prize_5"));
    ASSERT_TRUE(runUntil([&] { return shownWon() == 70; }));
    // The third ball is held back until both prizes are counted.
    EXPECT_EQ(ballsThrown(), 2);

    ASSERT_TRUE(runUntil([&] { return baseGamesEnded > 0; }));
    EXPECT_EQ(wonOn(1) + " " + wonOn(3), "30 40");
    EXPECT_EQ(shownWon(), 70);
}

TEST_F(BingoMainscreenTest, OneBallThatCompletesTwoBonusPatternsStartsOneBonus) {
    auto states = draw(1);
    states[0].prize = 200;
    states[0].cards[0].bonus.emplace().prize = 100;
    states[0].cards[0].prizes = {{.pattern = POT_BONUS, .prize = 100, .wasAlmost = true},
                                 {.pattern = PATH_BONUS, .prize = 100, .wasAlmost = true}};
    screen->playBaseGame(states);
    runFor(20);
    // While the bonus runs, even the prize of the other pattern is held back, and the last ball
    // does not end the base game.
    EXPECT_EQ(shownWon(), 0);
    EXPECT_EQ(baseGamesEnded, 0);

    screen->endBonusCallback();
    runFor(20);
    EXPECT_THAT(bonuses, testing::ElementsAre("pot_bonus"));
    EXPECT_EQ(shownWon(), 200);
    EXPECT_EQ(baseGamesEnded, 1);
}

TEST_F(BingoMainscreenTest, AMissingCellShowsWhatItWouldWin) {
    auto states = draw(1);
    // The pattern lacks only cell 1, where a second pattern is one short too. The label adds both
    // prizes: 50 + 20 = 70.
    states[0].cards[0].marking = patterns[LETTER_T].bitmask() & ~cellBit(1);
    states[0].cards[0].prizesAlmost = {{.pattern = LETTER_T, .prize = 50}, {.pattern = TOP_LINE, .prize = 20}};
    states[0].cards[2].marking = patterns[POT_BONUS].bitmask() & ~cellBit(1);
    // A bonus pattern has no prize to add, so its label shows the bonus glyph.
    states[0].cards[2].prizesAlmost = {{.pattern = POT_BONUS}};
    screen->playBaseGame(states);
    runFor(1);

    EXPECT_TRUE(shows(0, 0, "draw_1") && shows(0, 1, "almost_2") && shows(0, 5, "normal_6"));
    EXPECT_TRUE(nearLabel(0, 1) == (std::vector{glyph("7"), glyph("0")}));
    EXPECT_TRUE(nearLabel(2, 1) == std::vector{glyph("bonus")});

    // A new bet clears the marks of the last draw.
    screen->setBet(1, 20);
    EXPECT_TRUE(shows(0, 0, "normal_1") && shows(0, 1, "normal_2"));
}

TEST_F(BingoMainscreenTest, ThePaytableHasALineForEachRunOfPatterns) {
    const auto labels = screen->child<PatternManager>("pattern_group").patternsLabel();
    ASSERT_EQ(labels.size(), 10U);
    EXPECT_EQ(labels[5]->text(), std::to_string(3 * patterns[LETTER_T].pay()));
    EXPECT_EQ(labels[6]->text(), "POT BONUS");
    EXPECT_EQ(labels[9]->text(), std::to_string(3 * patterns[TOP_LINE].pay()));
}

TEST_F(BingoMainscreenTest, TheDorvelOfferComesAfterItsIntroAndSellsOneBallAtATime) {
    int purchases = 0;
    // The comparison adds 1 for a purchase and 0 for other events.
    screen->setButtonbarCallback(
        [&](const GameEvent& event) { purchases += event.type() == GameEvent::BUY_EXTRABALL; });
    screen->startExtraBallGame();
    screen->setExtraBallPrice(0);
    screen->refreshStatus(false);
    EXPECT_EQ(text("extraball_label"), "Free");
    EXPECT_FALSE(isLive("cancel-button"));
    // Cancel goes live after the intro, but buying also waits for refreshStatus(true).
    runFor(1);
    EXPECT_TRUE(isLive("cancel-button") && !isLive("buy-button"));

    screen->refreshStatus(true);
    press("buy-button");
    screen->refreshStatus(true);
    // The first ball is still on its way, so this press buys nothing, even after another refresh.
    press("buy-button");
    EXPECT_EQ(purchases, 1);
}

TEST_F(BingoMainscreenTest, TheSpecialBallFliesToTheCellThatWonABonus) {
    auto& panel = screen->child<DorvelExtraball>("extraball");
    const auto ball = make<Ball>(*library, "ball_");
    ball->setup(0, 8);
    int landings = 0;
    panel.installCallback([&](Ball&) { ++landings; });
    // With no state pushed, the landing is reported at once.
    panel.ballAnimationComplete(*ball);
    EXPECT_EQ(landings, 1);

    BingoState state = draw(1)[0];
    state.cards[0].prizes = {{.pattern = POT_BONUS, .wasAlmost = true}};
    // The state must be there before the ball completes. Its bonus then delays the second landing
    // until the special ball has flown, which takes between 0.9 and 1.1 seconds.
    panel.pushState(state);
    panel.ballAnimationComplete(*ball);
    const auto& special = panel.child<Image>("dorvel_ball");
    runFor(0.9);
    EXPECT_EQ(landings, 1);
    runFor(0.2);
    EXPECT_EQ(landings, 2);
    const Point landed = panel.localToGlobal(special.bounds().center());
    // value() throws if the card does not have number 8.
    EXPECT_LT((landed - cards[0]->getNumberGlobalPosition(8).value()).length(), 0.01);
}

TEST_F(BingoMainscreenTest, AnExtraBallSlotGivesItsPlaceAndItsScale) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"y": 2, "scale": 1})", "'x' is missing"},
        {R"({"x": 1, "scale": 1})", "'y' is missing"},
        {R"({"x": 1, "y": 2})", "'scale' is missing"},
    };
    for (const auto& [slot, problem] : cases) {
        // Doubled braces are literal ones in fmt; the single pair takes the slot.
        const std::string panel =
            fmt::format(R"({{"type": "extraball", "ballsPrefix": "ball_", "paths": [{}]}})", slot);
        const auto build = [&panel, this] { buildItem(*library, panel); };
        EXPECT_THAT(build, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace pellamor::bingo
