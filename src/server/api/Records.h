#pragma once

#include "server/api/Call.h"
#include "server/store/Bonuses.h"

/// The records of which answers are made, in the form that the app reads.
namespace pellamor::server::records {

/// The games, levels, game types and items.
Json platform(const Call& call);

Json hourlyBonus(const Bonus& bonus, Seconds now);
Json dailyBonuses(const std::vector<Bonus>& uncollected, Seconds now);

Json itemQuantity(int item, int quantity);
Json inventory(const Inventory& owned);

/// The requests that wait for somebody.
Json appRequests(const Call& call, std::string_view recipient);

}  // namespace pellamor::server::records
