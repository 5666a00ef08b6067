/*
 * Tests the rules of bingo without a screen: the deal, patterns, jackpot, extra balls, purchases,
 * bonus rounds and the refusal of bad rules. Most tests build a BingoMath from one game's shipped
 * rules, patched so that the outcome is certain whatever the draw; where chance remains, they
 * check what must hold in any round. Expected prizes are written as products, such as cards times
 * pay. A last test plays the shipped halls by simulation and holds their returns to a range.
 */
#include "games/bingo/math/BingoMath.h"

#include "games/bingo/math/bonus/BonusFactory.h"
#include "platform/storage/Files.h"
#include "services/user/User.h"
#include "sim/BingoSim.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace pellamor::bingo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Json shippedRules(const std::string& game) {
    return json::parse(readFile("content/" + game + "/math.json").value());
}

class BingoMathTest : public RuntimeTest {
protected:
    /// Every ball of the deal is drawn unless the patch says otherwise, so every pattern is won.
    static Json rulesWith(const char* patterns, const char* patch = "{}") {
        // Patches go from general to special: shipped rules, then fixed values, then the caller's
        // patch, which can override both. The patterns come last and replace the shipped ones
        // whole.
        Json rules = shippedRules("rivizud_bingo");
        rules.merge_patch(Json::parse(R"({"totalBallsBase": 60, "extraballCosts": [], "betValue": 10,
                                          "progressive": {"enabled": false}})"));
        rules.merge_patch(Json::parse(patch));
        rules["patterns"] = Json::parse(patterns);
        for (int index = 0; Json & pattern : rules["patterns"]) {
            // emplace() leaves a key that is there already, so a test can give a pattern an index
            // of its own, even a wrong one.
            pattern.emplace("index", index++);
            pattern.emplace("name", "pattern");
            pattern.emplace("extraball", true);
        }
        return rules;
    }

    BonusRound nextRound(Bonus& bonus) {
        // Without this step, rounds drawn at the same clock time could repeat each other.
        runtime.step();  // the generators are seeded from the clock
        return bonus.getNewRound().value();
    }

    // The full card is listed before the row that lies inside it; that order decides whether the
    // row is paid as well.
    static constexpr const char* FULL_THEN_ROW =
        R"([{"pay": 100, "bitmask": "111111111111111"}, {"pay": 5, "bitmask": "111110000000000"}])";
};

TEST_F(BingoMathTest, TheDealGivesEveryColumnItsOwnRangeInOrder) {
    const BingoMath math(rulesWith(FULL_THEN_ROW, R"({"totalBalls": 90})"));
    std::set<int> seen;
    for (const auto& numbers : math.cardNumbers()) {
        for (int cell = 0; cell < CARD_CELLS; ++cell) {
            // Ninety balls over five columns give 18 to each: cell 7 is in column 2 and must hold
            // a number from 37 to 54.
            EXPECT_EQ((numbers[cell] - 1) / 18, cell % 5);
            // Five cells on is one row down, so this compares a number with the one above it.
            EXPECT_TRUE(cell < 5 || numbers[cell] > numbers[cell - 5]);
            seen.insert(numbers[cell]);
        }
    }
    // Four cards of 15 cells share no number.
    EXPECT_EQ(seen.size(), 60U);
}

TEST_F(BingoMathTest, APatternIsCoveredOnlyByOneListedBeforeItAndPresentedOnce) {
    BingoMath covered(rulesWith(FULL_THEN_ROW));
    covered.setBet(2);
    covered.setCard(1, false);
    covered.playBaseGame();
    // Three cards are left in play, so the stake is 10 * 2 * 3. A full card pays 100 * 2, and its
    // row adds nothing because the full card is listed first.
    EXPECT_EQ(covered.getTotalBet(), 60);
    EXPECT_EQ(covered.prizeAvailable(), 3 * 200);
    EXPECT_EQ(covered.states().back().cards[1].marking, 0);
    const auto presentsBingo = [](const BingoState& state) {
        const auto& prizes = state.cards[0].prizes;
        return !prizes.empty() && prizes[0].pattern == 0 && prizes[0].wasAlmost;
    };
    EXPECT_EQ(std::ranges::count_if(covered.states(), presentsBingo), 1);

    // With the order reversed the row is paid too: 100 + 5 on each of four cards.
    BingoMath both(
        rulesWith(R"([{"pay": 5, "bitmask": "111110000000000"}, {"pay": 100, "bitmask": "111111111111111"}])"));
    both.playBaseGame();
    EXPECT_EQ(both.prizeAvailable(), 4 * 105);
}

TEST_F(BingoMathTest, TheJackpotIsWonOnceAndOnlyWhileItRuns) {
    const auto prizeWith = [](int balls, bool allCards) {
        Json rules = rulesWith(FULL_THEN_ROW, R"({"progressive": {"enabled": true, "defaultValue": 1000,
                                                  "currentValue": 5000, "increasePercent": 0.1075}})");
        rules["progressiveMaximumBalls"] = balls;
        BingoMath math(rules);
        math.setBet(3);
        math.setCard(0, allCards);
        math.playBaseGame();
        return math.prizeAvailable();
    };
    // The jackpot takes the place of one full card, and the other three pay 100 * 3. Its 3012 is
    // what 1000 * 3 and 0.1075 of the stake of 120, or 12.9, come to without the fraction; the
    // currentValue of 5000 plays no part.
    EXPECT_EQ(prizeWith(60, true), 3012 + 3 * 300);
    // A full card needs 15 balls, so none can be filled within 14 and all four get the plain pay.
    EXPECT_EQ(prizeWith(14, true), 4 * 300);
    // One card is switched off here, and that alone rules out the jackpot.
    EXPECT_EQ(prizeWith(60, false), 3 * 300);
}

TEST_F(BingoMathTest, ACardDrawsOneBonusRoundAndASecondPatternPaysItAgain) {
    BingoMath math(rulesWith(R"([
        {"pay": 0, "bitmask": "110000000000000", "bonus": {"type": "pick", "pool": [7], "probabilities": [1]}},
        {"pay": 1, "bitmask": "000000000000011", "bonus": {"type": "pick", "pool": [7], "probabilities": [1]}}])"));
    math.playBaseGame();
    const auto drawsRound = [](const BingoState& state) { return state.cards[0].bonus.has_value(); };
    EXPECT_EQ(std::ranges::count_if(math.states(), drawsRound), 1);
    // One round is drawn but both patterns pay it: 0 + 7 for the first and 1 + 7 for the second.
    EXPECT_EQ(math.states().back().cards[0].won(), 15);
}

TEST_F(BingoMathTest, AnExtraBallCostsWhatItCouldAddAndNeverLessThanNothing) {
    const auto offer = [](const char* patterns, Marking marking, int bought) {
        const BingoMath math(rulesWith(patterns, R"({"totalBallsBase": 30, "extraballCosts": [0.5, 1]})"));
        BingoState state{.cards = std::vector<BingoCardState>(4)};
        state.cards[2].marking = marking;
        const auto details = math.getExtraballGameDetails(state, bought);
        // No offer is told as -1, which keeps it apart from an offer that costs 0.
        return details.hasExtraball ? details.nextExtraballPrice : -1;
    };
    // One cell is open and the row is won already, so a full card would add 100 - 5 = 95. Half of
    // that is 47.5, charged as 48; the second ball costs the whole 95.
    EXPECT_EQ(offer(FULL_THEN_ROW, 0x7ffe, 0), 48);
    EXPECT_EQ(offer(FULL_THEN_ROW, 0x7ffe, 1), 95);
    // Two costs are listed, so after two balls there is no third to offer.
    EXPECT_EQ(offer(FULL_THEN_ROW, 0x7ffe, 2), -1);
    // Two cells are open, and a single ball could win nothing new.
    EXPECT_EQ(offer(FULL_THEN_ROW, 0x7ffc, 0), -1);
    // The ball would complete a pattern that pays 1 and covers the one already won for 50. That is
    // a loss of 49, so the price stops at 0.
    EXPECT_EQ(offer(R"([{"pay": 1, "bitmask": "111"}, {"pay": 50, "bitmask": "011"}])", 0b011, 0), 0);
}

TEST_F(BingoMathTest, ARoundNeedsItsStakeButExtraBallsMayRunIntoDebt) {
    // With 59 of the 60 dealt numbers drawn, just one card is a number short, and the one extra
    // ball completes it.
    BingoMath math(rulesWith(FULL_THEN_ROW, R"({"totalBallsBase": 59, "extraballCosts": [1]})"));
    User user;
    user.setCoins(50);
    user.setPendingFreeplays(1);
    std::string outcomes;
    const Callback refused = [&] { outcomes += "refused "; };
    const auto buy = [&] {
        math.buyTicket(
            user, [&] { outcomes += "sold "; }, refused);
    };
    const auto buyBall = [&] {
        math.buyExtraballTicket(
            user, [&](const BingoState&) { outcomes += "ball "; }, refused);
    };

    // The first round uses the free play, the second takes 40 of the 50 coins, and the third is
    // refused because 10 are left.
    buy();
    buy();
    buy();
    EXPECT_EQ(user.coins(), 10);
    // Read before the purchase, since buying the ball changes what the next one would cost.
    const int price = math.nextExtraballPrice();
    buyBall();
    buyBall();

    EXPECT_EQ(outcomes, "sold sold refused ball refused ");
    EXPECT_GE(price, 95);
    // The price is far above the 10 coins in hand, so the balance less the debt falls below zero.
    EXPECT_EQ(user.coins() - user.coinsInDebit(), 10 - price);
    EXPECT_EQ(math.prizeAvailable(), 400);
}

TEST_F(BingoMathTest, BonusRoundsLeadToTheirPrize) {
    const auto bonusOf = [](const char* config) {
        auto bonus = BonusFactory::makeBonus(Json::parse(config));
        // At a bet of 2 the prizes are twice the configured values, so a 10 in a pool becomes 20.
        bonus->setCurrentBet(2);
        return bonus;
    };
    const auto pick = bonusOf(R"({"type": "pick", "pool": [10, 20, 50], "probabilities": [5, 3, 0]})");
    const auto match = bonusOf(R"({"type": "match", "matches": 2, "pool": [5, 5, 10, 10]})");
    const auto collect = bonusOf(R"({"type": "collect", "pool": [1, 2, 0], "probabilities": [1, 1, 1]})");
    const auto path = bonusOf(R"({"type": "gold_path", "pool": [1, 2, 3, 4, 5, 6], "wheel": [0, 1, 2, 3]})");
    const auto fails = bonusOf(R"({"type": "bonus_x_fails", "multipliers": [1, 2, 3], "probabilities": [1, 1, 1],
                                   "additional": {"max_fails": [0, 2]}})");
    // An unknown type still makes a bonus that can be given a bet; it just answers no round.
    EXPECT_FALSE(bonusOf(R"({"type": "unheard_of"})")->getNewRound());

    for (int turn = 0; turn < 100; ++turn) {
        BonusRound round = nextRound(*pick);
        EXPECT_EQ(round.pool.at(round.index), round.prize);
        // The 50 has a weight of 0, so its doubled prize must not come up.
        EXPECT_NE(round.prize, 100);

        round = nextRound(*match);
        // Equal entries of the pool are merged for display. With two values and two matches
        // needed, a third choice has to make a pair.
        EXPECT_THAT(round.pool, ElementsAre(10, 20));
        EXPECT_EQ(std::ranges::count(round.choices, round.prize), 2);
        EXPECT_LE(round.choices.size(), 3U);

        round = nextRound(*collect);
        EXPECT_EQ(round.choices.back(), 0);
        EXPECT_EQ(std::accumulate(round.choices.begin(), round.choices.end(), 0), round.prize);

        round = nextRound(*path);
        // The walk begins one step before spot 0. A round that ended without a move would leave -1
        // here and make the last at() throw.
        int position = -1;
        for (std::size_t spin = 0; spin < round.indexes.size(); ++spin) {
            EXPECT_EQ(position += round.wheelPool.at(round.wheelIndexes.at(spin)), round.indexes[spin]);
        }
        EXPECT_EQ(round.pool.at(position), round.prize);

        round = nextRound(*fails);
        EXPECT_EQ(std::ranges::count(round.values, 0), round.fails);
        // The multipliers 1, 2 and 3 make a rung worth its own number, so two climbs at a bet of 2
        // pay 4.
        EXPECT_EQ(2 * std::ranges::count(round.values, 1), round.prize);
    }
}

TEST_F(BingoMathTest, RulesThatCouldFailInARoundAreRefusedByKey) {
    const auto withBonus = [](const char* bonus) {
        // The doubled braces stand for JSON's own, and the single pair takes the bonus. The
        // formatted string lives until rulesWith() has parsed it, so its c_str() is still valid
        // there.
        return rulesWith(fmt::format(R"([{{"pay": 0, "bitmask": "11", "bonus": {}}}])", bonus).c_str());
    };
    // A null in a merge patch removes the key, which is how the first case loses its betValue.
    const std::pair<Json, const char*> cases[] = {
        {rulesWith(FULL_THEN_ROW, R"({"betValue": null})"), "JSONData: Data has no 'betValue' property"},
        {rulesWith(FULL_THEN_ROW, R"({"totalBalls": 59})"), "totalBalls"},
        {rulesWith(FULL_THEN_ROW, R"({"ballsAvailable": 80})"), "ballsAvailable"},
        {rulesWith(FULL_THEN_ROW, R"({"extraballCosts": [1]})"), "extraballCosts"},
        {rulesWith(FULL_THEN_ROW, R"({"defaultBet": 9})"), "defaultBet"},
        {rulesWith(R"([{"index": 3, "pay": 1, "bitmask": "1"}])"), "index"},
        {withBonus(R"({"type": "pick", "pool": [1], "probabilities": [0]})"), "probabilities"},
        {withBonus(R"({"type": "collect", "pool": [1], "probabilities": []})"), "Error at bonus: collect Pool length"},
        {withBonus(R"({"type": "match", "pool": [1, 2], "matches": 2})"), "matches"},
        {withBonus(R"({"type": "gold_path", "pool": [], "wheel": [1]})"), "pool"},
        {withBonus(R"({"type": "gold_path", "pool": [1], "wheel": [0]})"), "wheel"},
    };
    for (const auto& [rules, key] : cases) {
        // The constructor itself must throw, before a round can be played.
        EXPECT_THAT([&rules = rules] { BingoMath{rules}; }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(key)));
    }
    // These two are told in the words of the rules' own authors, whole.
    const std::pair<Json, const char*> whole[] = {
        {withBonus(R"({"type": "bonus_x_fails", "multipliers": [1], "probabilities": [1, 1]})"),
         "DATA NOT COMPATIBLE ON BONUS <6>"},
        {withBonus(R"({"type": "bonus_x_fails", "multipliers": [1], "probabilities": [1]})"),
         "DATA NOT COMPATIBLE ON BONUS <6> missing max_fails property"},
    };
    for (const auto& [rules, message] : whole) {
        EXPECT_THAT([&rules = rules] { BingoMath{rules}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(message)));
    }
}

// A short run, so the band is wide: it catches a slipped digit. The tuning itself is `pellamor-sim`'s work.
TEST(BingoTuningTest, EveryHallReturnsWhatItIsTunedTo) {
    // Bingo's returns are lumpy, with a jackpot worth a thousand rounds, so so few rounds pin them only to a point or
    // several: a figure may stray from the range by its standard error, which pellamor-sim gives too. Halls tuned to
    // the middle of the range pass whatever the seed; one near an edge fails now and then.
    constexpr int ROUNDS = 30'000;
    constexpr double LOWEST = 0.92, HIGHEST = 0.97;
    const auto expectTuned = [&](const sim::Estimate& figure) {
        // A standard error of 0.01 would widen the accepted range to 0.91 up to 0.98.
        EXPECT_GE(figure.value(), LOWEST - figure.error());
        EXPECT_LE(figure.value(), HIGHEST + figure.error());
    };
    const std::map<std::string, Json> halls = shippedGames("patterns");
    // Guards the loop below, which would pass without a check if no hall were found.
    EXPECT_GE(halls.size(), 4U);
    for (const auto& [name, rules] : halls) {
        SCOPED_TRACE(name);
        sim::Tally tally = sim::simulateBingo(rules, ROUNDS, 1);
        expectTuned(tally.payback());
        expectTuned(tally.figures["extraball_return"]);
    }
}

}  // namespace
}  // namespace pellamor::bingo
