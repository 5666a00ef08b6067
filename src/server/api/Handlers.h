#pragma once

#include "server/api/Call.h"

/// One function for each path in docs/server.md. Each gives its answer, to which `success` is added unless it is
/// there; an answer that is text is sent as it stands.
namespace pellamor::server::api {

Json login(Call& call);
Json merge(Call& call);
Json updateUser(Call& call);

Json consumeBonus(Call& call);
Json consumeHourlyBonus(Call& call);
Json newShareBonus(Call& call);

Json loadCoins(Call& call);
Json consumePurchases(Call& call);
Json buyItems(Call& call);
Json useItem(Call& call);

Json appRequests(Call& call);
Json collectGift(Call& call);
Json leaderboard(Call& call);
Json ranking(Call& call);

Json insertAction(Call& call);
Json insertRounds(Call& call);
Json insertBonus(Call& call);
Json insertPayment(Call& call);
Json insertUsage(Call& call);

Json sandboxGraph(Call& call);

}  // namespace pellamor::server::api
