/*
 * Pays out daily, hourly and gifted bonuses to the caller, and issues the bonus that a player
 * shares with friends. The id comes from the app, so it has to lead to an offer made to the caller
 * or to a bonus of the caller's own, of the expected kind, before anything is collected.
 */
#include "server/api/Handlers.h"
#include "server/api/Records.h"
#include "server/store/Gifts.h"
#include "server/utils/Refusal.h"

#include <nlohmann/json.hpp>

namespace pellamor::server::api {
namespace {

/// The device counts down by itself, and may get there a little sooner.
constexpr Seconds HOURLY_GRACE = 60;

Bonus ownBonus(const Call& call, Id id, std::string_view kind) {
    const auto bonus = bonuses::find(call.tx, id);
    if (!bonus || bonus->account != call.account.id || bonus->kind != kind) {
        throw Refusal(Status::NotFound, "No such bonus.");
    }
    return *bonus;
}

}  // namespace

Json consumeBonus(Call& call) {
    const Id id = readInteger(call.fields, "bonusId");
    // An id offered to the caller as a gift is tried first. Otherwise only a daily bonus will do,
    // so an hourly one cannot get round its waiting time here.
    if (const auto offer = gifts::findOffer(call.tx, call.account.socialId, id)) {
        gifts::collect(call.tx, call.account, *offer);
    } else {
        bonuses::collect(call.tx, call.account, ownBonus(call, id, Bonus::DAILY));
    }
    return {{"coins", call.account.coins}};
}

Json consumeHourlyBonus(Call& call) {
    Transaction& tx = call.tx;
    const Bonus bonus = ownBonus(call, readInteger(call.fields, "bonusId"), Bonus::HOURLY);
    // With a due time of 1000, a request at 940 is paid and one at 939 is not.
    if (bonus.dueAt > tx.now + HOURLY_GRACE) {
        // Not an error status, since the app shows this text only from a completed request.
        return {{"success", false}, {"error", "Your next bonus is not ready yet."}};
    }
    // Collected first, so that `currentHourly` then gives the bonus that comes next.
    bonuses::collect(tx, call.account, bonus);
    return {{"coins", call.account.coins},
            {"next_bonus", records::hourlyBonus(bonuses::currentHourly(tx, call.account), tx.now)}};
}

Json newShareBonus(Call& call) {
    // The id belongs in the link of a feed post, where `postToFeed` finds it and offers the bonus
    // to friends.
    const Bonus bonus = bonuses::issueShared(call.tx, call.account);
    return {{"bonus", {{"id", bonus.id}, {"prize", bonus.prize}}}};
}

}  // namespace pellamor::server::api
