#pragma once

#include "core/utils/Json.h"
#include "sim/Tally.h"

namespace pellamor::sim {

/// Plays rounds with all cards on. The features are the patterns, by name. `return` is without extra balls;
/// `extraball_return` is with every one on offer bought, and `extraball_rate` the share of rounds that offer any.
/// It makes a runtime of its own, since bingo seeds its draws from the clock.
Tally simulateBingo(const Json& rules, std::int64_t rounds, std::uint64_t seed);

}  // namespace pellamor::sim
