/*
 * Audits made-up accounts that open with 1000 coins and checks whether the ledger can explain the
 * closing balance. Small builders make logged rounds whose balance change may include a pack of
 * coins or a returned stake, and reconcile() turns the ledger's exception into text that the cases
 * compare. The first test lets packs arrive in the middle of rounds, the second has nothing but
 * the rounds themselves.
 */
#include "drive/Ledger.h"

#include "services/progression/GameProgression.h"
#include "support/RuntimeTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pellamor::drive {
namespace {

constexpr int SLOT = 1;
constexpr int BINGO = 2;
constexpr int BLACKJACK = 3;
constexpr std::int64_t PACK = 10000;

/// A round that began at `start` and moved the balance by `change`, with whatever came in while it was open.
server::LoggedRound round(int game, std::int64_t stake, std::int64_t win, std::int64_t start, std::int64_t change,
                          std::string record = "{}") {
    // The closing balance is derived from `change`, which need not equal win minus stake: a pack
    // that arrives during the round is part of it.
    return {game, stake, win, start, start + change, std::move(record)};
}

server::LoggedRound giftedBingo(std::int64_t start, std::int64_t win) {
    // Nothing is staked and the record says that nothing was spent, so the balance moves by the
    // win alone.
    return round(BINGO, 0, win, start, win, R"({"spent_base":0})");
}

/// One spot of 100 on which the player stood on 18: `dealer` is the dealer's score, with two cards.
server::LoggedRound blackjackOn18(std::int64_t start, int dealer, std::int64_t win, std::int64_t change) {
    // The lottery is itself JSON text, which dump() then escapes as a string inside the outer
    // record. `payment` is the win without the stake of 100: a win of 200 gives 100.
    const std::string lottery =
        fmt::format(R"({{"dealer":{{"score":{},"cards":["8/clubs","12/hearts"]}},"player":[{{"score":18,)"
                    R"("cards":["8/hearts","10/clubs"],"totalBet":100.0,"payment":{}}}]}})",
                    dealer, win > 0 ? win - 100 : 0);
    // The stake has left the balance before `start`, so a push has a win of 0 and yet a change of
    // 100. The scores in the record are what tells it from a lost hand.
    return round(BLACKJACK, 100, win, start, change, nlohmann::json{{"lottery", lottery}}.dump());
}

class LedgerTest : public RuntimeTest {
protected:
    LedgerTest() {
        // A logged round carries just the number of its game; this catalogue gives the type that
        // belongs to it.
        GameProgression::initialize(
            {.games = {{.id = SLOT, .name = "Slot", .requiredLevel = 1, .type = "slot"},
                       {.id = BINGO, .name = "Bingo", .requiredLevel = 1, .type = "bingo"},
                       {.id = BLACKJACK, .name = "Cards", .requiredLevel = 1, .type = "blackjack"}},
             .levels = {{.id = 1, .requiredXP = 0, .pointsToOnePercent = 10}}});
    }
};

/// The reason that the audit gives, or "" when it explains every coin.
std::string reconcile(const std::vector<server::LoggedRound>& rounds, std::int64_t end, std::int64_t credits,
                      int freeplaysGiven, int freeplaysLeft, bool spansOthers) {
    const server::AccountReport start{.coins = 1000};
    const server::AccountReport now{.coins = end,
                                    .credits = credits,
                                    .freeplaysGiven = freeplaysGiven,
                                    .freeplays = freeplaysLeft,
                                    .rounds = rounds};
    try {
        // A new ledger for each call keeps one case from affecting the next.
        Ledger(1, start, 1).reconcile(now, 1, credits, spansOthers);
        return "";
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

TEST_F(LedgerTest, TellsGiftedPlaysFromPaidOnesThatCoinsCameOver) {
    // A paid spin of 100 over which a pack came, then five gifted plays of 25, the first over another pack.
    const std::vector<server::LoggedRound> paidThenGifted = {
        round(SLOT, 100, 30, 1000, PACK - 70), round(SLOT, 25, 5, 10930, PACK + 5), round(SLOT, 25, 0, 20935, 0),
        round(SLOT, 25, 0, 20935, 0),          round(SLOT, 25, 40, 20935, 40),      round(SLOT, 25, 0, 20975, 0)};
    const std::vector<server::LoggedRound> paidOverPack = {round(SLOT, 100, 30, 1000, PACK - 70)};
    // The gifted plays went to bingo here, so no slot round with a stake may be taken for one of
    // them.
    const std::vector<server::LoggedRound> giftsToBingo = {round(SLOT, 100, 30, 1000, PACK - 70),
                                                           giftedBingo(10930, 15), giftedBingo(10945, 0)};
    struct Case {
        const char* what;
        std::vector<server::LoggedRound> rounds;
        std::int64_t end;
        std::int64_t credits;
        int freeplaysGiven;
        int freeplaysLeft;
        const char* failure;
    };
    // In "a gifted play too many" five plays cost nothing but four were given, so one stake of 25
    // stays unexplained. The blackjack cases start at 900, as the stake of 100 is already gone; a
    // push then ends at 900 + 10000 + 100.
    const Case cases[] = {
        {"the gift came after the paid spin", paidThenGifted, 20975, 2 * PACK, 5, 0, ""},
        {"a coin short", paidThenGifted, 20974, 2 * PACK, 5, 0, "+20024 where +20000 were expected"},
        {"a gifted play too many", paidThenGifted, 20975, 2 * PACK, 4, 0, "where +20000 were expected"},
        {"the gifted plays are kept", paidOverPack, 10930, PACK, 5, 5, ""},
        {"bingo took the gifted plays", giftsToBingo, 10945, PACK, 2, 0, ""},
        {"a pack and a push", {blackjackOn18(900, 18, 0, PACK + 100)}, 11000, PACK, 0, 0, ""},
        {"a pack and a lost hand", {blackjackOn18(900, 19, 0, PACK)}, 10900, PACK, 0, 0, ""},
        {"a pack and a won hand", {blackjackOn18(900, 17, 200, PACK + 200)}, 11100, PACK, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const std::string failure = reconcile(c.rounds, c.end, c.credits, c.freeplaysGiven, c.freeplaysLeft, true);
        // HasSubstr("") would match any failure, so a case that must pass needs an exact
        // comparison.
        if (*c.failure == '\0') {
            EXPECT_EQ(failure, "") << c.what;
        } else {
            EXPECT_THAT(failure, testing::HasSubstr(c.failure)) << c.what;
        }
    }
}

TEST_F(LedgerTest, AddsUpEachRoundWhenNothingElseCame) {
    // The push returns the stake and takes the balance from 900 back to 1000.
    const std::vector<server::LoggedRound> pushed = {blackjackOn18(900, 18, 0, 100)};
    const std::vector<server::LoggedRound> gifted = {round(SLOT, 25, 5, 1000, 5)};
    EXPECT_EQ(reconcile(pushed, 1000, 0, 0, 0, false), "");
    EXPECT_EQ(reconcile(gifted, 1005, 0, 1, 0, false), "");
    // The one gifted play is still left, so this round has to count as paid. It should have moved
    // the balance by -20, not by +5.
    EXPECT_THAT(reconcile(gifted, 1005, 0, 1, 1, false), testing::HasSubstr("a round that staked 25 and won 5"));
    // The same push without the returned stake: the scores are level, but the balance stays at
    // 900.
    EXPECT_THAT(reconcile({blackjackOn18(900, 18, 0, 0)}, 900, 0, 0, 0, false),
                testing::HasSubstr("a round that staked 100 and won 0"));
}

}  // namespace
}  // namespace pellamor::drive
