/*
 * Answers the social requests of a signed-in account: pending app requests, collecting a gift, and
 * where the player stands by coins collected. The leaderboard and the ranking both take the
 * player's place from one count of the accounts ahead, and the leaderboard then reads slices of
 * the table around it. That count and the sort order of the slices have to break ties alike, or
 * the player's own entry would show a different position from the one computed.
 */
#include "server/api/Handlers.h"
#include "server/api/Records.h"
#include "server/store/Sandbox.h"
#include "server/utils/Packing.h"
#include "server/utils/Refusal.h"

#include <nlohmann/json.hpp>

namespace pellamor::server::api {
namespace {

constexpr std::int64_t PODIUM_PLACES = 3;

/// How many places above and below the player the leaderboard shows.
constexpr std::int64_t NEIGHBOURS = 10;

/// Of two with as many coins collected, the older account comes first.
std::int64_t positionOf(const Call& call) {
    // Counts those strictly ahead, so nobody ahead gives place 1. With coins 500, 300, 300 for ids
    // 1, 2, 3, id 3 has two ahead and is third.
    const auto ahead =
        call.tx.db.row("SELECT count(*) FROM accounts WHERE coins_collected > ?1 OR (coins_collected = ?1 AND id < ?2)",
                       {call.account.coinsCollected, call.account.id});
    return ahead.value().integer(0) + 1;
}

// Both ends are places counted from 1 and included: 15 to 35 becomes LIMIT 21 OFFSET 14. A range
// past the last account just gives fewer entries.
Json standings(const Call& call, std::int64_t first, std::int64_t last) {
    Json entries = Json::array();
    for (const Row& row : call.tx.db.rows("SELECT id, name, coins_collected, social_id FROM accounts"
                                          " ORDER BY coins_collected DESC, id LIMIT ? OFFSET ?",
                                          {last - first + 1, first - 1})) {
        Json entry = {{"iduser", row.integer(0)},
                      {"position", first + std::ssize(entries)},
                      {"username", row.text(1)},
                      {"coins_collected", row.integer(2)}};
        if (const Person* person = sandbox::findPerson(call.tx.data, row.text(3))) {
            entry["picture"] = call.pictureUrl(*person);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

Json appRequests(Call& call) {
    return {{"apprequests", records::appRequests(call, call.account.socialId)}};
}

Json collectGift(Call& call) {
    const auto gift = gifts::find(call.tx, readInteger(call.fields, "giftId"));
    // An unknown id, somebody else's gift and a request that is no gift all get the same answer,
    // which doesn't tell them apart.
    if (!gift || gift->recipient != call.account.socialId || !gift->isGift()) {
        throw Refusal(Status::NotFound, "No such gift.");
    }
    gifts::collect(call.tx, call.account, *gift);
    return {{"type", gift->kind == AppRequest::COIN ? "coin" : "play"},
            {"coins", call.account.coins},
            {"freeplays", call.account.freeplays}};
}

Json leaderboard(Call& call) {
    const std::int64_t position = positionOf(call);
    // From place 4 the range is cut to 1 to 14, as a lower start would make the offset negative.
    return {{"leaderboard",
             {{"top3", standings(call, 1, PODIUM_PLACES)},
              {"me", standings(call, std::max<std::int64_t>(position - NEIGHBOURS, 1), position + NEIGHBOURS)}}}};
}

Json ranking(Call& call) {
    const Json entry = {{"rank", positionOf(call)}};
    return packMessage(toText({{"ranking", Json::array({entry})}}));
}

}  // namespace pellamor::server::api
