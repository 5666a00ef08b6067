#include "sim/SlotSim.h"

#include "games/slot/math/SlotMath.h"

namespace pellamor::sim {

namespace {

std::string featureName(const slot::PrizeEntry& entry) {
    if (entry.bonus) {
        return entry.name.empty() ? "bonus" : entry.name;
    }
    return entry.freespin->retriggers.empty() ? "freespins" : "retrigger";
}

}  // namespace

Tally simulateSlot(const Json& rules, std::int64_t rounds, std::uint64_t seed, int lines) {
    UniformRandom random(seed);
    slot::SlotMath math(rules, random);
    if (lines > 0) {
        math.setNumberOfActiveLines(std::min(lines, math.defaultNumberOfLines()));
    }
    Tally tally;
    std::int64_t baseWins = 0;
    while (tally.rounds < rounds) {
        const slot::SlotTicket ticket = math.generateTicket();
        tally.addRound(math.totalBet(), ticket.totalWin);
        for (const slot::PrizeEntry& entry : ticket.prizeList) {
            baseWins += static_cast<std::int64_t>(entry.isFeature() ? entry.linePrize : entry.prize);
            if (entry.isFeature()) {
                ++tally.features[featureName(entry)];
            }
        }
    }
    tally.figures["base_return"] = share(baseWins, tally.staked);
    return tally;
}

}  // namespace pellamor::sim
