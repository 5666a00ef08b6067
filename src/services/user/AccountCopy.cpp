/*
 * Writes a guest's balance, progression and free plays as one stored JSON text, and reads it back
 * only for the same guest id. `AccountSync` calls `keep` once an upload has succeeded. Coins and
 * free plays come as arguments, being the amounts that were sent, while the rest is read from the
 * record at the time of the call.
 */
#include "services/user/AccountCopy.h"

#include "core/bag/Bag.h"
#include "core/utils/Coins.h"
#include "core/utils/Json.h"
#include "services/progression/GameProgression.h"

#include <nlohmann/json.hpp>

namespace pellamor {

void AccountCopy::keep(const User& user, std::string_view guestId, std::int64_t coins, std::int64_t freeplays) {
    if (guestId.empty()) {
        return;
    }
    Json copy = {{"uuid", guestId},
                 {"account", user.uid()},
                 {"coins", coins},
                 {"coins_collected", user.coinsCollected()},
                 {"watched_tutorial", user.watchedTutorial()},
                 {"freeplays", freeplays}};
    // Without progression the three keys are left out, and `of` then falls back to level 1 with no
    // XP or points.
    if (const ProgressionData* progress = user.progression()) {
        copy["level"] = progress->level->id;
        copy["xp"] = progress->xp;
        copy["points"] = progress->points;
    }
    const std::string text = json::write(copy);
    if (getAccountCopy() != text) {
        setAccountCopy(text);
    }
}

std::optional<AccountCopy> AccountCopy::of(std::string_view guestId) {
    const Json copy = json::parseOrNull(getAccountCopy().value_or(""));
    // A missing `uuid` reads as empty, so an empty id has to be turned away first or it would
    // match.
    if (guestId.empty() || json::get(copy, "uuid", "") != guestId) {
        return std::nullopt;
    }
    try {
        // Account and coins are required: if either is missing the whole copy is rejected, whereas
        // the other fields fall back to defaults.
        return AccountCopy{.guestId = std::string(guestId),
                           .account = json::required<std::uint32_t>(copy, "account"),
                           .coins = json::required<std::int64_t>(copy, "coins"),
                           .collected = json::get<std::int64_t>(copy, "coins_collected", 0),
                           .watchedTutorial = json::get(copy, "watched_tutorial", 0),
                           .level = json::get(copy, "level", 1),
                           .xp = json::get(copy, "xp", 0),
                           .points = json::get(copy, "points", 0),
                           .freeplays = json::get<std::int64_t>(copy, "freeplays", 0)};
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

void AccountCopy::restoreInto(User& user) const {
    user.setBalance({toCoins(coins), toCoins(collected), 0});
    user.setWatchedTutorial(watchedTutorial);
    user.setPendingFreeplays(std::max<std::int64_t>(freeplays, 0));
    // Until there is a level table this yields nothing, and the record keeps the progression it
    // had.
    if (auto progression = GameProgression::processRawData({.level = level, .points = points, .xp = xp})) {
        user.setProgression(std::move(progression));
    }
}

}  // namespace pellamor
