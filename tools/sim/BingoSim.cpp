/*
 * Estimates what bingo returns by playing rounds and tallying each twice: once after the base
 * game, and again after buying extra balls until none is offered. Both tallies read the same
 * running prize, so the first has to be taken before any ball is bought.
 */
#include "sim/BingoSim.h"

#include "games/bingo/math/BingoMath.h"
#include "platform/Runtime.h"

namespace pellamor::sim {

namespace {

/// High enough for the rounding of extra-ball prices not to matter.
constexpr int BET = 10;
constexpr std::int64_t MILLIS_PER_ROUND = 9973;

}  // namespace

Tally simulateBingo(const Json& rules, std::int64_t rounds, std::uint64_t seed) {
    Runtime runtime(seed);
    auto& clock = dynamic_cast<SteppedClock&>(runtime.clock());
    bingo::BingoMath math(rules);
    math.setBetsAvailable({BET});
    math.setBet(BET);

    Tally plain;
    Estimate& withExtraballs = plain.figures["extraball_return"];
    Estimate& offers = plain.figures["extraball_rate"];
    while (plain.rounds < rounds) {
        // The draws are seeded from the clock, so it has to move between rounds.
        clock.skip(MILLIS_PER_ROUND);
        math.playBaseGame();
        std::map<std::string, int> patterns;
        for (const bingo::BingoCardState& card : math.states().back().cards) {
            for (const bingo::BingoCardPrize& prize : card.prizes) {
                ++patterns[math.patterns()[prize.pattern].name()];
            }
        }
        plain.addRound(math.getTotalBet(), math.prizeAvailable(), patterns);

        std::int64_t stake = math.getTotalBet();
        offers.add(math.hasExtraball() ? 1 : 0);
        while (math.hasExtraball()) {
            // Ball prices join the stake: a bet of 10 and balls at 3 and 4 make 17.
            stake += math.nextExtraballPrice();
            math.playExtraball();
        }
        withExtraballs.add(static_cast<double>(math.prizeAvailable()), static_cast<double>(stake));
    }
    return plain;
}

}  // namespace pellamor::sim
