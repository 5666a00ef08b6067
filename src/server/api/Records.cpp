/*
 * Turns game data, bonuses, inventories and waiting requests into the JSON that handlers put into
 * their answers. Games, levels and types are numbered by position from 1, so their order is part
 * of what the app sees; items carry ids of their own. Hourly and daily bonuses share the fields of
 * `wheelBonus`, and each adds what the app needs to know about its timing.
 */
#include "server/api/Records.h"

#include "server/http/AssetHost.h"
#include "server/store/Sandbox.h"

#include <nlohmann/json.hpp>

namespace pellamor::server::records {
namespace {

Json games(const Call& call) {
    Json rows = Json::array();
    for (const Game& game : call.tx.data.games) {
        // The size is read before the row goes in, so the first game is 1. A game inserted
        // anywhere but at the end would renumber those after it.
        rows.push_back({{"id", rows.size() + 1},
                        {"name", game.name},
                        {"type", game.type},
                        {"required_level", game.requiredLevel},
                        {"coming_soon", call.assets.hasLibrary(libraryName(game)) ? 0 : 1}});
    }
    return rows;
}

Json levels(const GameData& data) {
    Json rows = Json::array();
    for (const Level& level : data.levels) {
        // The position is the level itself, which is why `applyUpdate` takes the number of levels
        // as the highest.
        rows.push_back({{"level", rows.size() + 1},
                        {"required_xp", level.requiredXp},
                        {"levelup_bonus", level.levelUpBonus},
                        {"max_bet", level.maxBet},
                        {"special_bonus", level.specialBonus},
                        {"one_percent", level.stakePerPercent}});
    }
    return rows;
}

Json types() {
    Json rows = Json::array();
    // The names are those that `Game::type` may hold; slot gets 1, bingo 2 and blackjack 3.
    for (const char* name : {"slot", "bingo", "blackjack"}) {
        rows.push_back({{"id", rows.size() + 1}, {"name", name}});
    }
    return rows;
}

Json items(const GameData& data) {
    Json rows = Json::array();
    for (const Item& item : data.items) {
        rows.push_back({{"id", item.id},
                        {"name", item.name},
                        {"description", item.description},
                        {"category", item.category},
                        {"in_game_event", item.inGameEvent},
                        {"required_level", item.requiredLevel},
                        {"price", item.price}});
    }
    return rows;
}

Json wheelBonus(const Bonus& bonus) {
    return {{"id", bonus.id}, {"index", bonus.step}, {"prize", bonus.prize}, {"pool", bonus.pool}};
}

}  // namespace

Json platform(const Call& call) {
    const GameData& data = call.tx.data;
    return {{"games", games(call)}, {"levels", levels(data)}, {"types", types()}, {"items", items(data)}};
}

Json hourlyBonus(const Bonus& bonus, Seconds now) {
    Json record = wheelBonus(bonus);
    // Seconds left: due at 1000 and asked at 940 gives 60; once the time has passed it is 0.
    record["nextTime"] = std::max<Seconds>(bonus.dueAt - now, 0);
    return record;
}

Json dailyBonuses(const std::vector<Bonus>& uncollected, Seconds now) {
    Json record = {{"pending", Json::array()}, {"current", nullptr}};
    for (const Bonus& bonus : uncollected) {
        Json entry = wheelBonus(bonus);
        entry["bonus_prize"] = bonus.levelPrize;
        // Only the last bonus can be current, and only until a day after it was due, so the list
        // has to come with the newest last. Comparing addresses picks out that one element even if
        // another has equal values. With an empty list the loop never runs and `current` stays
        // null.
        if (&bonus == &uncollected.back() && now < bonus.dueAt + DAY) {
            record["current"] = std::move(entry);
        } else {
            record["pending"].push_back(std::move(entry));
        }
    }
    return record;
}

Json itemQuantity(int item, int quantity) {
    return {{"iditem", item}, {"quantity", quantity}};
}

Json inventory(const Inventory& owned) {
    Json rows = Json::array();
    for (const auto& [item, quantity] : owned) {
        rows.push_back(itemQuantity(item, quantity));
    }
    return rows;
}

Json appRequests(const Call& call, std::string_view recipient) {
    Json rows = Json::array();
    for (const AppRequest& request : gifts::waitingFor(call.tx, recipient)) {
        // The sender may since have left the game data.
        const Person* sender = sandbox::findPerson(call.tx.data, request.sender);
        Json row = {{"id", std::to_string(request.id)},
                    {"from", {{"name", sender ? sender->name : ""}, {"url", sender ? call.pictureUrl(*sender) : ""}}},
                    {"message", request.message}};
        // A plain request gets no `object` key at all; the indexing creates it for the others.
        if (request.kind != AppRequest::PLAIN) {
            row["object"]["type"] = request.kind;
        }
        if (request.kind == AppRequest::SHARED_BONUS) {
            row["object"]["bonusId"] = request.bonus;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pellamor::server::records
