#pragma once

#include "services/net/Answer.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where the player stands among the others, by coins collected.

namespace pellamor {

class Owner;

struct RankedPlayer {
    std::optional<std::int64_t> userId = {};
    std::string position = {};
    std::string username = {};
    std::int64_t coinsCollected = 0;
    std::optional<std::string> picture = {};  ///< an address
};

struct Leaderboard {
    std::vector<RankedPlayer> top3;
    std::vector<RankedPlayer> me;  ///< the players around ours, in order
};

/// With neither, the answer could not be read.
struct Ranking {
    std::optional<std::string> rank = {};
    std::optional<std::string> error = {};
};

void loadLeaderboard(const Owner& owner, OnAnswer<Leaderboard> onDone, OnFailure onFailed);

/// Always answers: a failed request gives an empty ranking.
void loadRanking(const Owner& owner, OnAnswer<Ranking> onDone);
/// Unpacks the server's answer to that request.
Ranking readRanking(const std::string& packed);

}  // namespace pellamor
