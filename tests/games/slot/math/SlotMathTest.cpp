/*
 * Checks how a slot's rules turn reel stops into tickets, prizes, bets and purchases. Each test
 * may change the JSON rules, then queues draws with land and random.pick, and builds a SlotMath
 * through math. The queue is used up in the order the slot draws, so nested free spins must be
 * scripted exactly in the order they are played. The slot draws from the fixture's own random
 * source, which lets a test queue more grids after building it.
 */
#include "games/slot/math/SlotMath.h"

#include "services/user/User.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedRandom.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace pellamor::slot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One letter a symbol; blanks are skipped.
Symbols letters(std::string_view text) {
    Symbols symbols;
    for (const char letter : text) {
        if (letter != ' ') {
            symbols.emplace_back(1, letter);
        }
    }
    // A grid is read row by row, so cell = row * 5 + column on a 5x3 slot.
    return symbols;
}

class SlotMathTest : public RuntimeTest {
protected:
    // The first stop of each strip shows A across the middle; the later stops show one letter in the top row.
    static constexpr std::string_view STRIP =
        "xAxxSxxBxxRxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx";

    // The five reels share one strip. Its letters stand three apart, so a window of three rows
    // never shows two of them.
    SlotMathTest() {
        for (int column = 1; column <= 5; ++column) {
            rules["reels"]["all"]["reel_" + std::to_string(column)] = letters(STRIP);
        }
    }

    /// Makes the next grid show these letters: A in the middle row, the others at the top, x for nothing.
    void land(std::string_view row) {
        // One draw per column. Use only A, S, B, R and x: another letter is not on the strip, and
        // find would give no valid stop. Stop 0 shows x, A, x from the top, and stop 20 lies in
        // the run of x.
        for (const char letter : row) {
            random.pick(letter == 'A' ? 0 : letter == 'x' ? 20 : static_cast<int>(STRIP.find(letter)), STRIP.size());
        }
    }

    SlotMath math(std::string_view baseGamePatch = "{}") {
        Json patched = rules;
        // A merge patch replaces arrays whole, merges objects key by key and removes a key that is
        // null.
        patched["base_game"].merge_patch(Json::parse(baseGamePatch));
        return {patched, random};
    }

    // The 0.5 is the draw used when the script has run out.
    ScriptedRandom random{{}, 0.5};
    Json rules = Json::parse(R"({
        "slotType": "5x3",
        "paylines": [{"index": 1, "line": [2, 2, 2, 2, 2]}, {"index": 2, "line": [1, 1, 1, 1, 1]}],
        "payline_sets": {"all": [1, 2]},
        "base_game": {
            "reelstrip": "all", "payline": "all", "scatter_prizes": ["S", "B", "R"],
            "paytable": [{"symbol": "A", "name": "Ace", "value": [5, 20, 100], "match": [3, 4, 5]},
                         {"symbol": "K", "name": "King", "value": [0.5, 8], "match": [3, 4]}],
            "paytable_scatter": [{"symbol": "B", "name": "scene", "value": [3], "match": [3], "useTotalBet": true}],
            "substitutes": [{"symbol": "W", "not_substitute": []}, {"symbol": "V", "not_substitute": ["A"]}],
            "freespins": {"symbols": ["S"], "match": [3, 4], "times": [2, 3], "runOnBaseGame": true,
                          "runOnFreespin": true,
                          "game": {"reelstrips": "all", "payline": "all", "type": 3, "multiplierPool": [2, 3, 5, 3]}},
            "retrigger": {"symbols": ["R"], "pool": [1, 2], "runOnFreespin": true, "reelstrips": "all", "payline": "all"}
        }})");
};

TEST_F(SlotMathTest, ALinePaysItsBestReading) {
    // W stands for any symbol and V for any but A. WWWKA is worth 5 as three aces but 8 as four
    // kings, and the better one counts. A run must start in the first cell, so xAAAA pays 0. M and
    // N multiply even outside the run, with 2.5 cut to 2: AAAxM pays 5 * 2 and AAANM pays 5 * 2 *
    // 2.
    const SlotMath slot = math(R"({"multiplier": 2.5, "multiplierSymbols": ["M", "N"]})");
    const std::pair<const char*, double> cases[] = {
        {"AWAAK", 20}, {"WWWxA", 5}, {"WWWKA", 8}, {"VAAAA", 0}, {"xAAAA", 0}, {"AAAxM", 10}, {"AAANM", 20},
    };
    for (const auto& [line, pay] : cases) {
        // A line without a match gives no entry, read here as a prize of 0.
        EXPECT_EQ(slot.checkMatches(letters(line)).value_or(PrizeEntry{}).prize, pay) << line;
    }
}

TEST_F(SlotMathTest, LinesThatPayBothWaysNameTheCellsThatWon) {
    SlotMath slot = math(R"({"paying_method": 1})");
    const Grid grid = letters("AAAAA xKAAA xxxxx");
    const auto entries = slot.getPaylinesPaid(grid, 2);
    ASSERT_EQ(entries.size(), 3U);
    // The middle line, xKAAA, wins only from the right, so its cells are named from 9 down to 7: 5
    // * 2 = 10.
    EXPECT_THAT(entries[0].toAnimate, ElementsAre(9, 8, 7));
    EXPECT_EQ(entries[0].prize, 10);
    // The top line wins in both directions, 100 * 2 each time.
    EXPECT_EQ(entries[1].prize + entries[2].prize, 400);

    // One active line leaves the middle one, with its single win.
    slot.setNumberOfActiveLines(1);
    EXPECT_EQ(slot.getPaylinesPaid(grid, 2).size(), 1U);
}

TEST_F(SlotMathTest, StripsWrapAndFractionsAreCutAfterEachAddition) {
    for (auto& strip : rules["reels"]["all"]) {
        strip = letters("KxxK");
    }
    // On a strip of four, 0.99 picks stop 3, which shows K and then wraps to K, x. The last two
    // columns get the 0.5 draw, stop 2, and show x, K, K.
    random.draws.assign(3, 0.99);
    const SlotTicket ticket = math().generateTicket();
    EXPECT_EQ(ticket.drawnSymbols, letters("KKKxx KKKKK xxxKK"));
    ASSERT_EQ(ticket.prizeList.size(), 2U);
    // Five kings have no pay of their own and count as four, 8; the top line adds 0.5, which is
    // cut off.
    EXPECT_EQ(ticket.totalWin, 8);
}

TEST_F(SlotMathTest, NestedFreeSpinsAndRetriggersKeepTheirOwnMultipliers) {
    land("SSSxx");
    // Index 3 of the pool 2, 3, 5, 3. Three S give two free spins; the first block scripts one
    // that starts a set of its own, the second block one that retriggers.
    random.pick(3, 4);  // times 3
    {
        land("SSSxx");
        random.pick(2, 4);  // times 5
        land("AAAxx");
        land("xxxxx");
    }
    {
        land("AAARx");
        // Takes 1 from the retrigger pool: one more spin, landed below.
        random.pick(0, 2);
        land("AAAAx");
    }
    SlotMath slot = math();
    const SlotTicket ticket = slot.generateTicket();

    // The inner set's 5 is multiplied by its own 5 and not by the outer 3. The outer set's wins, 5
    // and the retriggered 20, take the 3.
    EXPECT_EQ(ticket.totalWin, 5 * 5 + 5 * 3 + 20 * 3);
    EXPECT_EQ(ticket.prizeOnFreespin, ticket.totalWin);
    const PrizeEntry& set = ticket.prizeList.at(0);
    EXPECT_EQ(set.multiplier, 3);
    // The pool holds 3 twice, and the index given is that of the first.
    EXPECT_EQ(set.freespin->multiplierIndex, 1);
    const SlotTicket& second = set.freespin->freeplays.at(1);
    EXPECT_TRUE(second.isRetrigger && !second.isFreespin);
    EXPECT_EQ(second.prizeOnFreespin, 60);
    EXPECT_EQ(second.prizeList.back().freespin->retriggers.at(0).index, 3);

    // A new ticket starts without any multiplier of the free spins.
    land("AAAxx");
    EXPECT_EQ(slot.generateTicket().totalWin, 5);
}

TEST_F(SlotMathTest, AFreeSpinSymbolMultipliesOnlyTheLinesItStandsOn) {
    // The line now ends in the top row, the cell where land puts the B. So the first free spin
    // pays 5 * 4, and the second, without a B, pays 5.
    rules["paylines"][0]["line"][4] = 1;
    land("SSSxx");
    land("AAAxB");
    land("AAAxx");
    const SlotTicket ticket =
        math(R"({"freespins": {"game": {"type": 2, "multiplier": 4, "multiplierSymbols": ["B"]}}})").generateTicket();
    EXPECT_EQ(ticket.totalWin, 5 * 4 + 5);
    EXPECT_TRUE(ticket.prizeList.at(0).freespin->freeplays.at(0).prizeList.at(0).symbolMultiplier);
}

TEST_F(SlotMathTest, ScatterCountsAreExactAndTheirPayJoinsABonus) {
    // Four B are not the three that the scatter table asks for, so they pay nothing.
    land("BBBBx");
    land("BBBxx");
    SlotMath plain = math();
    EXPECT_EQ(plain.generateTicket().totalWin, 0);
    EXPECT_EQ(plain.generateTicket().prizeList.at(0).name, "Scatter Bonus");

    land("BxBxB");
    const SlotTicket ticket = math(R"({"bonuses": {"goal": {"index": 1, "type": 4, "symbols": ["B"], "match": [3],
                                       "game": {"multipliers": [50], "probabilities": [1]}}}})")
                                  .generateTicket();
    const PrizeEntry& entry = ticket.prizeList.at(0);
    // The scatter pays 3 on the total bet of two lines, 6, and the bonus adds 50.
    EXPECT_EQ(std::tuple(entry.name, entry.prize, entry.linePrize, entry.bonus->index), std::tuple("scene", 56, 6, 1));
    EXPECT_THAT(entry.toAnimate, ElementsAre(0, 2, 4));
}

TEST_F(SlotMathTest, AnticipationStartsWhenFewEnoughSymbolsAreMissing) {
    const Grid two = letters("SxSxx xxxxx xxxxx");
    const DramaRecord hope = math(R"({"dramaStartsWhenLeft": 1})").getDramaIndexes(two).at(0);
    // Two of three S have landed by column 2, so one is missing and columns 3 and 4 are held. The
    // hope ends with column 4.
    EXPECT_THAT(hope.columns, ElementsAre(0, 2));
    EXPECT_THAT(hope.dramaIndexes, ElementsAre(3, 4));
    EXPECT_EQ(hope.cancelIndex, 4);

    // Without dramaStartsWhenLeft, two S start nothing.
    EXPECT_TRUE(math().getDramaIndexes(two).empty());
    // The third S lands in column 3: only column 4 is held, and nothing cancels it.
    const DramaRecord won = math().getDramaIndexes(letters("SxSxx xxxSx xxxxx")).at(0);
    EXPECT_THAT(won.dramaIndexes, ElementsAre(4));
    EXPECT_EQ(won.cancelIndex, -1);
}

TEST_F(SlotMathTest, MaxBetIsTheHighestStakeThatIsCovered) {
    rules["payline_sets"]["all"] = std::vector(20, 1);
    SlotMath slot = math();
    std::vector<int> ladder(50);
    std::iota(ladder.begin(), ladder.end(), 1);
    slot.setBetAvailables(ladder);
    // With 20 lines, 450 coins cover a bet of 22 (440). Seven coins do not cover 20 lines, so the
    // lines drop to 7 at the lowest bet. No coins leave the lowest bet on all lines, and 5000
    // stops at the top of the ladder. The last case leaves the slot at 50 for the steps below.
    for (const auto& [coins, bet, lines] : {std::tuple{450, 22, 20}, {7, 1, 7}, {0, 1, 20}, {5000, 50, 20}}) {
        slot.maxBet(coins);
        EXPECT_EQ(std::pair(slot.currentBet(), slot.numberOfActiveLines()), std::pair(bet, lines)) << coins;
    }
    // Stepping past either end goes round to the other, 50 to 1 and back.
    slot.increaseBet();
    EXPECT_EQ(slot.currentBet(), 1);
    slot.decreaseBet();
    slot.setBetAvailables({1, 2, 3});
    // A bet of 50 is not on the new ladder, so its highest takes over.
    EXPECT_EQ(slot.currentBet(), 3);
}

TEST_F(SlotMathTest, ASpinIsSoldForItsStakeOrAGiftAndAFailedOneCostsNothing) {
    // Two multipliers against one probability cannot be drawn from, so a grid with three B fails
    // while its ticket is being made.
    SlotMath slot = math(R"({"bonuses": {"odd": {"type": 0, "symbols": ["B"], "match": [3],
                                                 "game": {"multipliers": [1, 0], "probabilities": [1]}}}})");
    User user;
    user.setCoins(3);
    user.setPendingFreeplays(1);
    // The callbacks append to one string, so a sale that reported twice, or both ways, would show.
    const auto buy = [&](std::string_view row) {
        land(row);
        std::string outcome;
        slot.buyTicket(
            user, [&](const SlotTicket&) { outcome += "sold"; }, [&] { outcome += "refused"; });
        return fmt::format("{} {} {}", outcome, user.coins(), user.pendingFreeplays());
    };

    // The failed spin leaves both the coins and the gift; the next good one uses the gift before
    // any coins.
    EXPECT_EQ(buy("BBBxx"), "refused 3 1");
    EXPECT_EQ(buy("xxxxx"), "sold 3 0");
    EXPECT_EQ(buy("BBBxx"), "refused 3 0");
    // Two lines at bet 1 cost 2, so the single coin left does not buy the next spin.
    EXPECT_EQ(buy("xxxxx"), "sold 1 0");
    EXPECT_EQ(buy("xxxxx"), "refused 1 0");
    EXPECT_THAT(takeErrors(), HasSubstr("DATA NOT COMPATIBLE ON BONUS <0>"));
}

TEST_F(SlotMathTest, RulesThatCannotBePlayedAreRefusedByKey) {
    const auto bonus = [](int type, const char* game) {
        return fmt::format(R"({{"base_game": {{"bonuses": {{"b": {{"type": {}, "symbols": ["B"], "match": [3],
                               "game": {}}}}}}}}})",
                           type, game);
    };
    // Each patch breaks one rule, and the text beside it has to appear in the message. A payline
    // row of 4 is off a three-row grid, a null takes reel_5 away, and one entry in times no longer
    // fits two in match. Where spins are added, a single S would give nine more free spins. A
    // weight of 0 leaves no option to draw, and the multipliers 1, 1, 2 hold two different values
    // where three are asked for.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"slotType": "5"})", "slotType"},
        {R"({"paylines": [{"index": 1, "line": [1, 2, 3, 4, 1]}]})", "paylines"},
        {R"({"reels": {"all": {"reel_3": []}}})", "reels.all"},
        {R"({"reels": {"all": {"reel_5": null}}})", "reel_5"},
        {R"({"symbols": ["A"]})", "symbols"},
        {R"({"base_game": {"reelstrip": "other"}})", "reelstrip"},
        {R"({"base_game": {"freespins": {"times": [2]}}})", "times"},
        {R"({"base_game": {"freespins": {"game": {"multiplierPool": []}}}})", "multiplierPool"},
        {R"({"base_game": {"freespins": {"match": [1], "times": [9]}}})", "freespins: adds spins"},
        {R"({"base_game": {"retrigger": {"pool": [5]}}})", "retrigger: adds spins"},
        {bonus(10, R"({"multipliers": [1]})"), "type"},
        {bonus(3, R"({"multipliers": [1], "probabilities": [1]})"), "additional"},
        {bonus(4, R"({"multipliers": [1], "probabilities": [0]})"), "probabilities"},
        {bonus(6, R"({"multipliers": [1], "probabilities": [0], "additional": {"max_fails": [1]}})"), "probabilities"},
        {bonus(7, R"({"multipliers": [1, 1, 2], "probabilities": [1, 1, 1],
                      "additional": {"total_pick_options": 3, "maximum_picks": 1}})"),
         "total_pick_options"},
        {bonus(9, R"({"multipliers": [0, 0, 5], "additional": {"matches": 2, "value_type": {"0": 0, "5": 1}}})"),
         "matches"},
    };
    for (const auto& [patch, key] : cases) {
        Json broken = rules;
        broken.merge_patch(Json::parse(patch));
        // The rules are checked on construction, before a single spin is drawn.
        EXPECT_THAT([&] { SlotMath(broken, random); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(key)));
    }
}

}  // namespace
}  // namespace pellamor::slot
