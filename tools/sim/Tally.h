#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace pellamor::sim {

/// 0 when the whole is.
double share(std::int64_t part, std::int64_t whole);

/// What a run of rounds staked and won.
struct Tally {
    void addRound(std::int64_t stake, std::int64_t win);
    /// One JSON object: `return`, `hit_rate`, `features` and the further figures.
    std::string report() const;

    std::int64_t rounds = 0;
    std::int64_t staked = 0;
    std::int64_t won = 0;
    std::int64_t hits = 0;
    std::map<std::string, std::int64_t> features;  ///< how often each came
    std::map<std::string, double> figures;         ///< what only this kind of game reports
};

}  // namespace pellamor::sim
