#include "sim/Tally.h"

#include <nlohmann/json.hpp>

namespace pellamor::sim {

double share(std::int64_t part, std::int64_t whole) {
    return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole);
}

void Tally::addRound(std::int64_t stake, std::int64_t win) {
    ++rounds;
    staked += stake;
    won += win;
    hits += win > 0 ? 1 : 0;
}

std::string Tally::report() const {
    nlohmann::json object = figures;
    object["return"] = share(won, staked);
    object["hit_rate"] = share(hits, rounds);
    object["features"] = nlohmann::json::object();
    for (const auto& [name, count] : features) {
        object["features"][name] = share(count, rounds);
    }
    return object.dump();
}

}  // namespace pellamor::sim
