/*
 * Plays spins and splits each ticket's prizes into the base win and a count of features, while the
 * ticket's total win goes into the overall return.
 */
#include "sim/SlotSim.h"

#include "games/slot/math/SlotMath.h"

namespace pellamor::sim {

namespace {

std::string featureName(const slot::PrizeEntry& entry) {
    if (entry.bonus) {
        return entry.name.empty() ? "bonus" : entry.name;
    }
    // Expects a feature without a bonus to carry free spins.
    return entry.freespin->retriggers.empty() ? "freespins" : "retrigger";
}

}  // namespace

Tally simulateSlot(const Json& rules, std::int64_t rounds, std::uint64_t seed, int lines, int bet) {
    UniformRandom random(seed);
    slot::SlotMath math(rules, random);
    if (lines > 0) {
        // Asking for more lines than the default gives the default.
        math.setNumberOfActiveLines(std::min(lines, math.defaultNumberOfLines()));
    }
    math.setBetAvailables({bet});
    math.setCurrentBet(bet);
    Tally tally;
    Estimate& baseReturn = tally.figures["base_return"];
    while (tally.rounds < rounds) {
        const slot::SlotTicket ticket = math.generateTicket();
        std::int64_t baseWin = 0;
        std::map<std::string, int> features;
        for (const slot::PrizeEntry& entry : ticket.prizeList) {
            // A feature adds only its line prize here. An ordinary prize of 5 and a feature with a
            // line prize of 2 make 7, whatever the feature itself pays.
            baseWin += static_cast<std::int64_t>(entry.isFeature() ? entry.linePrize : entry.prize);
            if (entry.isFeature()) {
                ++features[featureName(entry)];
            }
        }
        tally.addRound(math.totalBet(), ticket.totalWin, features);
        baseReturn.add(static_cast<double>(baseWin), math.totalBet());
    }
    return tally;
}

}  // namespace pellamor::sim
