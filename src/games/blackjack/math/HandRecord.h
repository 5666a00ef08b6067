#pragma once

#include "games/blackjack/math/TableRules.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor::blackjack {

/// A player's hand as the round log keeps it.
struct HandRecord {
    Holding holding = {};
    bool bonus = false;  ///< a bonus king was dealt to it, even if a split then took it away
    bool doubledDown = false;
    bool evenMoney = false;
    int payment = 0;
};

/// The cards of a round. The player's hands are in the order in which they left the table.
struct HandsHistory {
    std::vector<HandRecord> player;
    Cards dealer;
};

void to_json(nlohmann::json& json, const HandsHistory& history);

}  // namespace pellamor::blackjack
