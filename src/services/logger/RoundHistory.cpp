/*
 * Gathers the figures of one round and turns them into JSON for the log. The push methods for
 * extra balls and prizes keep the matching totals in step, while the remaining counters and
 * amounts are plain fields for the caller to fill. Free plays are rounds themselves and go through
 * the same conversion, nested in their parent.
 */
#include "services/logger/RoundHistory.h"

#include "core/utils/Coins.h"
#include "core/utils/Json.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

/// The keys that the server fills in.
Json newEntry() {
    return {{"id", nullptr}, {"idgamehistory", nullptr}};
}

Json toJson(const RoundHistory::Prize& prize) {
    Json entry = newEntry();
    entry["prize"] = toCoins(prize.prize);
    entry["objectID"] = prize.objectID;
    // A pattern's number stays a JSON number, while a list of positions stays a string holding
    // JSON text, not a nested array.
    std::visit([&](const auto& indexes) { entry["indexes"] = indexes; }, prize.indexes);
    entry["count"] = prize.count;
    entry["type"] = prize.type;
    return entry;
}

Json toJson(const RoundHistory::Extraball& ball) {
    Json entry = newEntry();
    entry["index"] = ball.index;
    entry["price"] = toCoins(ball.price);
    return entry;
}

template <class Entry>
Json toJson(const std::vector<Entry>& entries) {
    // Starting from an array makes an empty list come out as [] and not as null.
    Json list = Json::array();
    for (const Entry& entry : entries) {
        list.push_back(toJson(entry));
    }
    return list;
}

}  // namespace

// The base stake is already in spent_total, so it must not be added again later.
RoundHistory::RoundHistory(std::uint32_t userId, int gameId, int roundBet, int objectCount, std::int64_t spentBase,
                           std::int64_t coins)
    : iduser(userId), idgame(gameId), bet(roundBet), objects(objectCount), spent_base(spentBase),
      spent_total(spentBase), coins_start(coins) {}

// The entry keeps the price as given and is converted when written; the totals take the converted
// price at once. With a spent_base of 100 and a ball of 20 coins, spent_extraball becomes 20 and
// spent_total 120.
void RoundHistory::pushExtraball(int index, std::int64_t price) {
    extraballs.push_back({index, price});
    spent_extraball += toCoins(price);
    spent_total += toCoins(price);
}

// Leaves won_base and the other partial wins alone; they have to be set separately.
void RoundHistory::pushPrize(std::int64_t prize, int objectID, Indexes indexes, int count, std::string type) {
    prizes.push_back({prize, objectID, std::move(indexes), count, std::move(type)});
    won_total += toCoins(prize);
}

void to_json(Json& json, const RoundHistory& round) {
    // Widened to 64 bits so that one loop can narrow them all. A user id of 3000000000 does not
    // fit an int and is written as 2147483647.
    const std::pair<const char*, std::int64_t> numbers[] = {
        {"iduser", round.iduser},
        {"idgame", round.idgame},
        {"bet", round.bet},
        {"objects", round.objects},
        {"hits_bonus0", round.hits_bonus0},
        {"hits_bonus1", round.hits_bonus1},
        {"hits_freespin", round.hits_freespin},
        {"won_base", round.won_base},
        {"won_bonus0", round.won_bonus0},
        {"won_bonus1", round.won_bonus1},
        {"won_extraball", round.won_extraball},
        {"won_freespin", round.won_freespin},
        {"won_total", round.won_total},
        {"spent_base", round.spent_base},
        {"spent_extraball", round.spent_extraball},
        {"spent_total", round.spent_total},
        {"coins_start", round.coins_start},
        {"coins_end", round.coins_end},
    };
    // This replaces the whole value, so it has to come before the other keys are set.
    json = newEntry();
    for (const auto& [key, value] : numbers) {
        json[key] = saturate<int>(value);
    }
    // A round without a lottery text writes the number 0 here, not null.
    json["lottery"] = round.lottery ? Json(*round.lottery) : Json(0);
    json["has_bonus0"] = round.has_bonus0;
    json["has_bonus1"] = round.has_bonus1;
    json["has_freespin"] = round.has_freespin;
    json["time"] = nullptr;
    json["extraballs"] = toJson(round.extraballs);
    json["prizes"] = toJson(round.prizes);
    json["freeplays"] = round.freeplays;
}

}  // namespace pellamor
