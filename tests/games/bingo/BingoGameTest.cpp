/*
 * Plays whole rounds through the bingo controller and checks coins, round records, callbacks and
 * live buttons. Most tests call open, act by pressing buttons or sending events, and let simulated
 * time run until TestGame has stored a record or a fixed wait is over. The rules come from the
 * library with a small JSON patch on top, so open stores the patch before it sets the library and
 * initialises the game. Share offers are collected instead of shown, and a round with a share
 * pending goes on only when its onComplete is called.
 */
#include "games/bingo/BingoGame.h"

#include "core/events/GameEvent.h"
#include "core/utils/RulesError.h"
#include "games/bingo/BingoTest.h"
#include "games/bingo/RoundRecord.h"
#include "games/bingo/math/BingoMath.h"
#include "services/user/User.h"

#include <gmock/gmock.h>

namespace pellamor::bingo {
namespace {

constexpr int START_COINS = 1000;
// Four open cards at 5 coins each; with three cards open the bet label reads 15.
constexpr int STAKE = 20;
// With this many balls something is always won, and something is always one short.
constexpr std::string_view WITH_OFFERS = R"({"totalBallsBase": 44, "progressive": {"enabled": false}})";
// An empty cost list leaves no extra ball to sell, so the round ends without an offer.
constexpr std::string_view WITHOUT_OFFERS = R"({"totalBallsBase": 44, "extraballCosts": []})";

/// Plays by patched rules, and keeps its records.
class TestGame : public BingoGame {
public:
    const IBingoMath& math() const { return *_bingoMath; }
    using BingoGame::isInGame;

    // Applied as a JSON merge patch: objects are merged key by key, but an array replaces the old
    // one whole. Must be set before the game asks for its math.
    Json patch;
    std::vector<RoundHistory> records;

private:
    std::unique_ptr<IBingoMath> createBingoMath(const Json& mathObject) override {
        // merge_patch changes its object in place, so the library's const rules are copied first.
        Json rules = mathObject;
        rules.merge_patch(patch);
        return std::make_unique<BingoMath>(rules);
    }

    void logRound() override {
        // The outcome is filled in before the copy is taken, or the stored record would lack it.
        recordOutcome(*_logObject, *_currentState, *_bingoMath);
        records.push_back(*_logObject);
    }
};

class BingoGameTest : public BingoTest {
protected:
    // Runs before the members are destroyed, so the user and the counters captured by the
    // callbacks still exist while the game shuts down.
    ~BingoGameTest() override { game->dispose(); }

    void open(std::string_view patch, int coins = START_COINS) {
        user.setCoins(coins);
        game->patch = json::parse(patch);
        game->setLibrary(*library);
        game->init();
        game->setGameRoundStartCallback([this] { ++starts; });
        // Counts the call and returns false: the first call gives 1 < 0.
        game->setGameRoundEndCallback([this] { return ++ends < 0; });
        game->setShareWinningsCallback([this](ShareObject share) { shares.push_back(std::move(share)); });
        game->on(Game::BUY_COINS, game.get(), [this] { ++storeOpenings; });
        Stage::instance().addChild(game);
        user.registerObserver(*game);
        game->ready();
    }

    // Goes straight to the controller, so an event arrives even when its button is hidden or
    // disabled.
    void send(EventType type) { game->handleGameEvent(GameEvent(type)); }

    // A failed ASSERT leaves only this helper; the calling test runs on.
    void playToOffer() {
        press("turbo-play-button");
        ASSERT_TRUE(runUntil([&] { return isLive("cancel-button"); }, 120));
    }

    /// Waits for that many records, closing the share offers on the way.
    void awaitRecords(std::size_t count) {
        // The count is the total since the game was opened, not the number of new records.
        ASSERT_TRUE(runUntil(
            [&] {
                // The last share stays in the list, so it is handed to callOnce again on each poll
                // until the records are there.
                if (!shares.empty()) {
                    callOnce(shares.back().onComplete);
                }
                return game->records.size() >= count;
            },
            300));
    }

    User user;
    Ref<TestGame> game = make<TestGame>();
    int starts = 0;
    int ends = 0;
    int storeOpenings = 0;
    std::vector<ShareObject> shares;
};

TEST_F(BingoGameTest, RecordsEveryCoinOfARoundWithExtraBalls) {
    open(WITH_OFFERS, 5000);
    playToOffer();
    // Read before the first purchase, while the header still shows the base game's winnings alone.
    const int wonBase = shownWon();
    std::vector<int> prices;
    while (game->math().hasExtraball()) {
        ASSERT_TRUE(runUntil([&] { return isLive("buy-button"); }));
        // The price is read before the press, because buying moves the offer on to the next ball.
        // std::stoi would throw on the label "Free", so each ball here needs a price in coins.
        prices.push_back(std::stoi(text("extraball_label")));
        press("buy-button");
    }
    awaitRecords(1);

    const RoundHistory& record = game->records[0];
    ASSERT_EQ(record.extraballs.size(), 3U);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(record.extraballs[index].index, index);
        EXPECT_EQ(record.extraballs[index].price, prices[index]);
    }
    EXPECT_EQ(text("extraball_spent_label"), std::to_string(record.spent_extraball));
    EXPECT_EQ(record.spent_base, STAKE);
    EXPECT_EQ(record.won_base, wonBase);
    EXPECT_EQ(record.won_total, shownWon());
    EXPECT_EQ(record.won_extraball, shownWon() - wonBase);
    // 44 base balls and 3 extra balls.
    EXPECT_EQ(json::parse(*record.lottery).size(), 47U);
    EXPECT_EQ(record.coins_start, 5000);
    EXPECT_EQ(record.coins_end, 5000 - record.spent_total + record.won_total);
    EXPECT_EQ(user.coins(), record.coins_end);
    EXPECT_EQ(ends, 1);
}

TEST_F(BingoGameTest, StartsNoRoundOverAnOpenOneOrWithoutItsStake) {
    // 19 coins, one short of the stake.
    open(WITHOUT_OFFERS, STAKE - 1);
    send(GameEvent::START_GAME);
    EXPECT_EQ(starts, 0);

    user.setCoins(START_COINS);
    send(GameEvent::START_GAME);
    while (game->records.empty()) {
        // Sent every 0.3 seconds until the round is recorded, so that the events meet many
        // different moments of it. None may start a second round.
        for (const EventType type : {GameEvent::START_GAME, GameEvent::CHANGE_CARDS, GameEvent::CARD_1_ON_TO_OFF}) {
            send(type);
        }
        runFor(0.3);
        if (!shares.empty()) {
            callOnce(shares.back().onComplete);
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GT(shownWon(), 0);
    EXPECT_EQ(user.coins(), START_COINS - STAKE + shownWon());
}

TEST_F(BingoGameTest, ADeclinedOfferStaysDeclined) {
    open(WITH_OFFERS);
    playToOffer();
    press("cancel-button");
    // A user update reaches the controller while the round is ending and must not bring the offer
    // back.
    user.notify();
    EXPECT_FALSE(isLive("buy-button") || isLive("cancel-button") || isLive("buy-all-extraball-button"));

    // While the declined round is ending, both events are ignored; once it is over, buying throws
    // instead.
    send(GameEvent::CANCEL_EXTRABALL);
    send(GameEvent::BUY_EXTRABALL);
    awaitRecords(1);
    runFor(5);
    EXPECT_EQ(game->records.size(), 1U);
    EXPECT_EQ(user.coins(), START_COINS - STAKE + shownWon());
    EXPECT_THROW(send(GameEvent::BUY_EXTRABALL), std::logic_error);
}

TEST_F(BingoGameTest, BuyAllRunsIntoDebtWhichThePrizePaysFirst) {
    // The stake takes all 20 coins, so the three extra balls are bought entirely on debt.
    open(R"({"totalBallsBase": 44, "extraballCosts": [0.1, 50, 50]})", STAKE);
    playToOffer();
    press("buy-all-extraball-button");
    awaitRecords(1);

    const RoundHistory& record = game->records[0];
    EXPECT_EQ(record.extraballs.size(), 3U);
    EXPECT_EQ(user.coins(), 0);
    // The stake was paid in coins and is no part of the debt. The prize is smaller than the debt,
    // so it goes into it whole and the coins stay at 0.
    EXPECT_EQ(user.coinsInDebit(), record.spent_extraball - record.won_total);
    EXPECT_GT(storeOpenings, 1);
}

TEST_F(BingoGameTest, StoppingBuyAllWithdrawsTheNextPurchase) {
    open(WITH_OFFERS);
    playToOffer();
    press("buy-all-extraball-button");
    // No time passes between the two presses: the first ball is already bought, and only the
    // second purchase is withdrawn.
    press("stop-buy-all-extraball-button");
    runFor(15);
    EXPECT_EQ(game->math().currentExtraballIndex(), 1);
    EXPECT_TRUE(isLive("buy-button") && isLive("cancel-button") && isLive("buy-all-extraball-button"));
}

TEST_F(BingoGameTest, ClosingCreditsAnEndingRoundOnceAndLogsNothing) {
    open(WITH_OFFERS);
    playToOffer();
    press("cancel-button");
    game->closeGame();
    game->closeGame();
    // Completing a share after the game has closed must not credit the win a second time.
    for (ShareObject& share : shares) {
        callOnce(share.onComplete);
    }
    runFor(5);
    EXPECT_GT(shownWon(), 0);
    EXPECT_EQ(user.coins(), START_COINS - STAKE + shownWon());
    EXPECT_TRUE(game->records.empty());
}

TEST_F(BingoGameTest, ClosingWithdrawsAWaitingFreeRound) {
    user.setPendingFreeplays(2);
    open(WITHOUT_OFFERS);
    // The first free round starts only after a wait. Closing two seconds into it must leave both
    // free plays unspent.
    game->playFreeRounds();
    runFor(2);
    game->closeGame();
    runFor(5);
    EXPECT_EQ(user.pendingFreeplays(), 2);
}

TEST_F(BingoGameTest, FreeRoundsFollowOneAnotherAndTheStoreWaitsForTheLast) {
    user.setPendingFreeplays(3);
    open(R"({"totalBallsBase": 2})", 0);
    game->playFreeRounds();
    EXPECT_EQ(text("freespin_left_text"), "3");
    awaitRecords(2);
    EXPECT_TRUE(game->isInGame());
    // Neither counter can be negative, so a sum of 0 means that neither callback has come yet.
    EXPECT_EQ(storeOpenings + ends, 0);

    awaitRecords(3);
    EXPECT_EQ(game->records[2].spent_total, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(storeOpenings, 1);
}

TEST_F(BingoGameTest, AFreeRoundPlayedDuringTheWaitIsNotFollowedByAPaidOne) {
    user.setPendingFreeplays(1);
    open(R"({"totalBallsBase": 2})");
    game->playFreeRounds();
    // This start uses up the only free play. The start still waiting from playFreeRounds then
    // finds none and must not take a stake.
    send(GameEvent::START_GAME);
    runFor(10);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(user.coins(), START_COINS);
}

TEST_F(BingoGameTest, AFreeRoundThatAPopupHoldsBackStillEndsTheChain) {
    user.setPendingFreeplays(2);
    open(R"({"totalBallsBase": 2})");
    send(GameEvent::START_GAME);
    game->openExternalPopup();
    awaitRecords(1);
    // The popup keeps the second free round from starting, yet the end callback still comes, with
    // one free play left.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(user.pendingFreeplays(), 1);
}

TEST_F(BingoGameTest, TheJackpotIsOfferedForSharingOnceAndBeforeItsCredit) {
    open(R"({"totalBallsBase": 56, "extraballCosts": []})");
    while (!game->math().wonProgressive()) {
        // On the first pass no round has started, so this waits for 0 records and returns at once.
        awaitRecords(starts);
        shares.clear();
        press("turbo-play-button");
    }
    // The result is known as soon as the round starts. Here the stake is already gone and the
    // jackpot not yet credited.
    const int coinsInRound = user.coins();
    ASSERT_TRUE(runUntil([&] { return !shares.empty(); }, 120));
    EXPECT_THAT(shares[0].name, testing::EndsWith("_jackpot"));
    runFor(5);
    EXPECT_EQ(user.coins(), coinsInRound);

    // Plays on to a second jackpot without clearing the shares, so the final size of 1 shows that
    // no further share was offered.
    do {
        awaitRecords(starts);
        press("turbo-play-button");
    } while (!game->math().wonProgressive());
    awaitRecords(starts);
    EXPECT_EQ(shares.size(), 1U);
}

TEST_F(BingoGameTest, TheLastCardsCannotBeSwitchedOff) {
    open(R"({"minimumOpenCards": 3})");
    // The button named turn-on shows while its card is on, and pressing it switches the card off.
    // The first press leaves three cards, the minimum, so the second is refused.
    press("turn-on-card2");
    press("turn-on-card3");
    runFor(1);
    EXPECT_THAT(game->math().cardsEnabled(), testing::ElementsAre(0, 2, 3));
    EXPECT_TRUE(isLive("turn-off-card2") && isLive("turn-on-card3"));
    EXPECT_EQ(text("total_bet_label"), "15");
}

TEST_F(BingoGameTest, ALongPressPlaysRoundAfterRoundUntilItIsCancelled) {
    open(R"({"totalBallsBase": 2})");
    // Pressed and released separately, because press() only taps; holding for 1.5 seconds makes it
    // a long press.
    Input::instance().press(centreOf("play-button"));
    runFor(1.5);
    Input::instance().release(centreOf("play-button"));
    EXPECT_EQ(starts, 0);
    awaitRecords(2);

    // The round that is already on its way still comes.
    press("cancel-auto-button");
    runFor(20);
    EXPECT_EQ(starts, 3);
    EXPECT_TRUE(isLive("play-button"));
}

TEST_F(BingoGameTest, NoRoundStartsBehindTheHelp) {
    open(WITHOUT_OFFERS);
    press("help-button");
    Input::instance().keyDown(Key::Space);
    runFor(2);
    EXPECT_EQ(starts, 0);

    game->closeHelpScreen();
    runFor(2);
    Input::instance().keyDown(Key::Space);
    // The count is 1, not 2: the key pressed behind the help was dropped rather than kept for
    // later.
    EXPECT_EQ(starts, 1);
}

TEST_F(BingoGameTest, RefusesRulesThatItsScenesCannotShow) {
    // The patch replaces the whole pattern list, so the faulty pattern is at index 0 in the
    // message.
    const std::pair<std::string_view, std::string> cases[] = {
        {R"({"patterns": [{"index": 0, "name": "lost", "bitmask": "111110000000000", "pay": 0, "extraball": false,
                           "bonus": {"type": "pick", "index": 0, "pool": [5], "probabilities": [1]}}]})",
         "patterns[0].bonus"},
        {R"({"totalBallsBase": 57})", "totalBallsBase"},
    };
    for (const auto& [patch, key] : cases) {
        EXPECT_THAT([&] { open(patch); }, testing::ThrowsMessage<RulesError>(testing::HasSubstr(key)));
    }
}

}  // namespace
}  // namespace pellamor::bingo
