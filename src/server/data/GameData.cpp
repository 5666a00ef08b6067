/*
 * Builds the game data from the JSON compiled into the server, in a fixed order: parse, patch,
 * convert to the structs, append the extra games, check. The checks come last so that they judge
 * the result of the patch too, and lookups such as that of a level rely on them. A failure at any
 * step leaves load by an exception, so no half-built data gets out.
 */
#include "server/data/GameData.h"

#include "server/utils/Text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace pellamor::embedded {
std::string_view serverGameData();
}

namespace pellamor::server {

// The plain macros throw when a key is missing; those WITH_DEFAULT keep the struct's initial value
// instead. The names are the JSON keys, so renaming a field changes the format.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Game, name, type, requiredLevel)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Level, requiredXp, stakePerPercent, maxBet, levelUpBonus, specialBonus)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CoinPack, coins, price, mostPopular, bestOffer)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Item, id, name, description, category, inGameEvent, requiredLevel,
                                                price)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Slice, times, weight)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(BonusRules, hourlySeconds, megaWheel, dailyWheel, dailyBase, sharedCoins, giftCoins,
                                   giftFreeplays)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Person, id, name, picture, level, coinsCollected)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SandboxData, player, friends, invitable, coinObjectId, freespinObjectId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameData, startingCoins, games, levels, packs, items, bonuses, sandbox)

namespace {

constexpr std::size_t WHEEL_SLICES = 12;

// The rule ends the sentence of the error, as in "The game data needs a level."
void require(bool holds, std::string_view rule) {
    if (!holds) {
        throw std::runtime_error(fmt::format("The game data needs {}.", rule));
    }
}

bool isPlayable(const Wheel& wheel) {
    return wheel.size() == WHEEL_SLICES &&
           std::ranges::all_of(wheel, [](const Slice& slice) { return slice.times > 0 && slice.weight > 0; });
}

}  // namespace

GameData GameData::load(const ServerOptions& options) {
    auto json = nlohmann::json::parse(embedded::serverGameData());
    // A merge patch goes into objects key by key, but replaces arrays whole and removes a key
    // whose value is null. To change one level, the patch must therefore repeat the entire list.
    if (!options.dataPatch.empty()) {
        json.merge_patch(nlohmann::json::parse(options.dataPatch));
    }
    auto data = json.get<GameData>();
    data.games.insert(data.games.end(), options.extraGames.begin(), options.extraGames.end());

    require(!data.levels.empty(), "a level");
    require(!data.bonuses.dailyBase.empty(), "a daily prize");
    require(isPlayable(data.bonuses.megaWheel) && isPlayable(data.bonuses.dailyWheel),
            "twelve slices on each wheel, all with a prize and a weight");
    return data;
}

const Level& GameData::level(std::int64_t number) const {
    // With 60 levels, 0 gives index 0 and 99 gives index 59. The table must not be empty, which
    // load ensures.
    return levels[static_cast<std::size_t>(std::clamp<std::int64_t>(number, 1, std::ssize(levels)) - 1)];
}

std::string libraryName(const Game& game) {
    std::string name = fmt::format("{}", fmt::join(split(game.name, ' '), "_"));
    // Taken as unsigned char because tolower is undefined for negative values, which bytes beyond
    // ASCII can have.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

}  // namespace pellamor::server
