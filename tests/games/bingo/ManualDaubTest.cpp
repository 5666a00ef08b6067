/*
 * Tests rounds in which the player marks the drawn numbers by hand, at three levels.
 * ManualScreenTest runs the screen with callbacks that answer each daub with a winning state,
 * ManualRoundTest plays the real controller by touching cells, and DaubRulesTest compares the math
 * of daubing with that of an ordinary ticket. Timing matters in the first two: balls come at a
 * fixed pace, and the countdown for daubing starts after the last one.
 */
#include "games/bingo/components/ManualDaub.h"

#include "games/bingo/BingoTest.h"
#include "games/bingo/ManualDaubGame.h"
#include "games/bingo/components/BallManager.h"
#include "games/bingo/math/BingoMath.h"
#include "games/bingo/math/DaubRules.h"
#include "services/user/User.h"

#include <gmock/gmock.h>

namespace pellamor::bingo {
namespace {

constexpr double BALL_SECONDS = 0.85;
constexpr int START_COINS = 100'000;

/// The screen under a stand-in controller, for which every daub wins a pattern.
class ManualScreenTest : public BingoTest {
protected:
    ManualScreenTest() : BingoTest("tavorin_surf") {
        Stage::instance().addChild(*screen);
        math.changeCards([&](const CardNumbers& numbers) { screen->setCards(numbers); }, nullptr);
        screen->ballManager().setTotalBallsBase(math.totalBallsBase());
        screen->ballManager().setTotalExtraballs(math.totalExtraballs());
        screen->ballManager().createBalls();
        screen->setPatterns(math.patterns());
        screen->setEndBaseGameCallback([this] { ++ends; });
        manual.manualDaub().setDaubTimer(5);
        manual.setBallAvailableToDaubCallback([this](int ball) { thrown.push_back(ball); });
        // Stands in for the controller: each daub gets a state with a win on the first card,
        // passed back through validate. The state is marked as the last when the daubed number
        // equals lastBall.
        manual.setDaubNumberCallback([this](const DaubInfo& daub, const auto& validate) {
            BingoState state;
            state.index = daubs++;
            state.ball = daub.value;
            state.cards.resize(MAX_CARDS);
            state.cards[0].prizes.push_back({LINE, 10, true});
            state.isBaseGame = true;
            state.isLastState = daub.value == lastBall;
            validate(daub, state);
        });
    }

    // Flags the pattern that the made-up states win, so that a win on it calls
    // startPexmillCallback. Static, because it runs while the members are still being initialised.
    static Json rules(const LibraryLoader& library) {
        Json rules = library.mathObject();
        rules["patterns"][LINE]["pexmill"] = true;
        return rules;
    }
    int number(int position) const { return math.cardNumbers()[0][position]; }

    static constexpr int LINE = 1;
    // A cast to a reference throws std::bad_cast if the library has a different main screen.
    TavorinBingoMainscreen& manual = dynamic_cast<TavorinBingoMainscreen&>(*screen);
    BingoMath math{rules(*library)};
    std::vector<int> thrown;
    int daubs = 0;
    int lastBall = 0;
    int ends = 0;
};

TEST_F(ManualScreenTest, APreDaubThatWinsHoldsTheNextBallAndEndsTheRoundOnce) {
    // Looks for a number that is on no card, for a ball that cannot lead to a daub.
    int onNoCard = 1;
    while (std::ranges::any_of(cards, [&](const Card* card) { return card->hasNumber(onNoCard); })) {
        ++onNoCard;
    }
    std::vector<int> askedCards;
    manual.startPexmillCallback = [&](int card) { askedCards.push_back(card); };
    lastBall = number(1);
    manual.playManualGame({number(0), onNoCard, lastBall});
    manual.setupPredaub({number(0), onNoCard, lastBall}, {3, 0, 0, 0});
    EXPECT_TRUE(shows(0, 0, "predaub_" + std::to_string(number(0))));

    runFor(30);
    // The win of the first ball has started a pexmill, and the next ball waits for it to end, even
    // for 30 seconds.
    EXPECT_THAT(thrown, testing::ElementsAre(number(0)));
    EXPECT_THAT(askedCards, testing::ElementsAre(0));

    manual.endPexmillCallback(7);
    EXPECT_EQ(shownWon(), 7);
    // One ball interval and a little more, enough for exactly one further ball.
    runFor(BALL_SECONDS + 0.1);
    EXPECT_EQ(thrown.size(), 2);
    runFor(30);
    // Three balls but two daubs, since the middle number is on no card.
    EXPECT_EQ(daubs, 2);
    EXPECT_EQ(ends, 1);
    // The last pre-daub ends the round, so none of the 5 seconds are used.
    EXPECT_EQ(manual.manualDaub().getDaubTimeLeft(), 5);
}

/// The controller on the real rules.
class ManualRoundTest : public BingoTest {
protected:
    struct Game : ManualDaubGame {
        const IBingoMath& math() const { return *_bingoMath; }
        using ManualDaubGame::isInGame;
    };

    ManualRoundTest() : BingoTest("tavorin_surf") {
        user.setCoins(START_COINS);
        game->setLibrary(*library);
        game->init();
        Stage::instance().addChild(game);
        game->userUpdate(user);
        game->ready();
    }
    ~ManualRoundTest() override { game->dispose(); }

    void touch(int number) const {
        for (const Card* card : cards) {
            // A card without the number gives an empty optional and is skipped.
            if (const auto place = card->getNumberGlobalPosition(number)) {
                Input::instance().tap(*place);
            }
        }
    }
    ManualDaub& gauge() const { return screen->child<ManualDaub>("manual-daub"); }

    User user;
    Ref<Game> game = make<Game>();
};

TEST_F(ManualRoundTest, PaysOnlyWhatWasDaubedAndChargesTimeForAnEarlyTouch) {
    const int stake = game->math().getTotalBet();
    press("manual-daub-button");
    const std::vector<int> balls = game->math().currentDrawnBalls();
    // The last ball has not been thrown yet. Touching its number costs 2 seconds and marks
    // nothing.
    touch(balls.back());
    EXPECT_EQ(gauge().getDaubTimeLeft(), DAUB_SECONDS - 2);
    EXPECT_TRUE(game->math().states().empty());

    // Long enough for the whole draw to be thrown.
    runFor(BALL_SECONDS * static_cast<double>(balls.size()) + 1);
    touch(balls.front());
    // The second touch of a marked number adds no state.
    touch(balls.front());
    EXPECT_EQ(game->math().states().size(), 1);
    ASSERT_TRUE(runUntil([&] { return !game->isInGame(); }, DAUB_SECONDS));
    // One marked number completes no pattern, so the stake is lost whatever the drawn balls would
    // have won.
    EXPECT_EQ(user.coins(), START_COINS - stake);
    EXPECT_FALSE(gauge().visible());
}

TEST_F(ManualRoundTest, APopupHoldsTheCountdown) {
    press("manual-daub-button");
    const auto balls = static_cast<double>(game->math().currentDrawnBalls().size());
    game->openExternalPopup();
    // Without the popup, the draw and the countdown would both be over by now.
    runFor(BALL_SECONDS * balls + DAUB_SECONDS + 1);
    EXPECT_TRUE(game->isInGame());
    EXPECT_EQ(gauge().getDaubTimeLeft(), DAUB_SECONDS);

    game->closeExternalPopup();
    runFor(1);
    EXPECT_NEAR(gauge().getDaubTimeLeft(), DAUB_SECONDS - 1, 0.1);
    EXPECT_TRUE(runUntil([&] { return !game->isInGame(); }, DAUB_SECONDS));
}

using DaubRulesTest = RuntimeTest;

TEST_F(DaubRulesTest, DaubingEveryBallWinsWhatTheTicketWould) {
    Json rules = json::parse(readFile("content/tavorin_surf/math.json").value());
    rules["totalBallsBase"] = 50;
    rules["progressiveMaximumBalls"] = 50;
    for (Json& pattern : rules["patterns"]) {
        pattern.erase("bonus");  // drawn afresh when it is daubed
    }
    BingoMath math(rules);
    for (int round = 0; round < 100; ++round) {
        math.playBaseGame();
        // Read before beginDaubing, which takes the available prize back to 0.
        const int prize = math.prizeAvailable();
        math.beginDaubing();
        EXPECT_EQ(math.prizeAvailable(), 0);
        // Daubed from last to first, so the prize must not depend on the order.
        for (const int ball : math.currentDrawnBalls() | std::views::reverse) {
            math.daub(ball);
        }
        ASSERT_EQ(math.prizeAvailable(), prize);
        EXPECT_FALSE(math.hasExtraball());
    }
}

}  // namespace
}  // namespace pellamor::bingo
