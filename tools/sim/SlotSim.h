#pragma once

#include "core/utils/Json.h"
#include "sim/Tally.h"

namespace pellamor::sim {

/// Plays spins at a bet per line of `bet` on `lines` lines, 0 meaning all. Features are "freespins", "retrigger" and
/// each bonus by its name. `base_return` is what the lines and scatters of the paid spins alone give back.
Tally simulateSlot(const Json& rules, std::int64_t rounds, std::uint64_t seed, int lines = 0, int bet = 1);

}  // namespace pellamor::sim
