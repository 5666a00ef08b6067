#include "games/slot/math/SlotConfig.h"

#include "core/utils/Ranges.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace pellamor::slot {

namespace {

using Counts = std::vector<int>;
using Numbers = std::vector<double>;

/// An absent key gives the empty value, but one of the wrong form is an error rather than a silent change of odds.
template <class T>
T orEmpty(const Json& object, std::string_view key) {
    return json::has(object, key) ? json::required<T>(object, key) : T{};
}

/// Reads the object under a key, putting that key in front of any complaint.
template <class Read>
auto within(const Json& object, std::string_view key, Read read) {
    const Json& inner = json::require(object, key);
    try {
        return read(inner);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

template <class Read>
auto byName(const Json& object, std::string_view key, Read read) {
    return within(object, key, [&](const Json& all) {
        std::map<std::string, std::invoke_result_t<Read&, const Json&>> records;
        for (const auto& member : json::members(all)) {
            records[member.first] = within(all, member.first, read);
        }
        return records;
    });
}

int wholeNumber(std::string_view text) {
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

/// From an object with whole numbers for keys, or from an array.
template <class T>
std::map<int, T> byNumber(const Json& object, std::string_view key) {
    std::map<int, T> values;
    for (const auto& entry : json::at(object, key).items()) {
        if (const auto value = json::as<T>(entry.value())) {
            values[wholeNumber(entry.key())] = *value;
        }
    }
    return values;
}

Dimension readDimension(std::string_view slotType) {
    const std::size_t cross = slotType.find('x');
    return {wholeNumber(slotType), cross == std::string_view::npos ? 0 : wholeNumber(slotType.substr(cross + 1))};
}

PaytableRow readPaytableRow(const Json& row) {
    return {json::required<std::string>(row, "symbol"), json::get(row, "name", ""),
            json::required<Numbers>(row, "value"), json::required<Counts>(row, "match"),
            json::get(row, "useTotalBet", false)};
}

Trigger readTrigger(const Json& feature) {
    return {json::required<Symbols>(feature, "symbols"), json::get(feature, "runOnBaseGame", false),
            json::get(feature, "runOnFreespin", false)};
}

FreespinConfig readFreespins(const Json& freespins) {
    const Json& game = json::require(freespins, "game");
    return {readTrigger(freespins),
            json::required<Counts>(freespins, "match"),
            json::required<Counts>(freespins, "times"),
            json::required<std::string>(game, "reelstrips"),
            json::required<std::string>(game, "payline"),
            orEmpty<int>(game, "type"),
            orEmpty<int>(game, "multiplier"),
            orEmpty<Symbols>(game, "multiplierSymbols"),
            orEmpty<Counts>(game, "multiplierPool")};
}

RetriggerConfig readRetrigger(const Json& retrigger) {
    return {readTrigger(retrigger), json::required<Counts>(retrigger, "pool"),
            json::required<std::string>(retrigger, "reelstrips"), json::required<std::string>(retrigger, "payline")};
}

BonusSettings readBonusSettings(const Json& additional) {
    return {.matchValue = orEmpty<int>(additional, "match_value"),
            .multipliers = orEmpty<Numbers>(additional, "multipliers"),
            .shuffle = orEmpty<bool>(additional, "shuffle"),
            .maximumPicks = orEmpty<int>(additional, "maximum_picks"),
            .maxFails = orEmpty<Counts>(additional, "max_fails"),
            .totalPickOptions = orEmpty<int>(additional, "total_pick_options"),
            .fails = orEmpty<int>(additional, "fails"),
            .multiplierCount = orEmpty<int>(additional, "multiplier_count"),
            .multiplier = orEmpty<double>(additional, "multiplier"),
            .matches = orEmpty<int>(additional, "matches"),
            .pickType = byNumber<double>(additional, "pick_type"),
            .valueType = byNumber<int>(additional, "value_type")};
}

template <class Read>
auto optionalPart(const Json& object, std::string_view key, Read read) {
    return json::has(object, key) ? std::optional(within(object, key, read)) : std::nullopt;
}

BonusConfig readBonus(const Json& bonus) {
    const Json& game = json::require(bonus, "game");
    return {orEmpty<int>(bonus, "index"),
            json::required<int>(bonus, "type"),
            json::get(bonus, "name", ""),
            json::required<Symbols>(bonus, "symbols"),
            json::required<Counts>(bonus, "match"),
            json::required<Numbers>(game, "multipliers"),
            orEmpty<Counts>(game, "probabilities"),
            orEmpty<int>(game, "base_value"),
            optionalPart(game, "additional", readBonusSettings)};
}

Substitute readSubstitute(const Json& rule) {
    return {json::required<std::string>(rule, "symbol"), orEmpty<Symbols>(rule, "not_substitute")};
}

BaseGameConfig readBaseGame(const Json& base) {
    json::require(base, "paytable");
    json::require(base, "paytable_scatter");
    return {
        .paytable = json::list(base, "paytable", readPaytableRow),
        .paytableScatter = json::list(base, "paytable_scatter", readPaytableRow),
        .reelstrip = json::required<std::string>(base, "reelstrip"),
        .payline = json::required<std::string>(base, "payline"),
        .minimumMatch = orEmpty<int>(base, "minimum_match"),
        .scatterPrizes = orEmpty<Symbols>(base, "scatter_prizes"),
        .substitutes = json::list(base, "substitutes", readSubstitute),
        .payingMethod = json::get(base, "paying_method", 0),
        .freespins = optionalPart(base, "freespins", readFreespins),
        .retrigger = optionalPart(base, "retrigger", readRetrigger),
        .dramaDuration = orEmpty<double>(base, "dramaDuration"),
        .dramaStartsWhenLeft = orEmpty<int>(base, "dramaStartsWhenLeft"),
        .bonuses =
            json::has(base, "bonuses") ? byName(base, "bonuses", readBonus) : std::map<std::string, BonusConfig>{},
        .multiplier = json::get(base, "multiplier", 1),
        .multiplierSymbols = orEmpty<Symbols>(base, "multiplierSymbols"),
    };
}

}  // namespace

bool Trigger::allows(std::string_view symbol, bool subTicket) const {
    return (subTicket ? runOnFreespin : runOnBaseGame) && contains(symbols, symbol);
}

std::vector<Payline> SlotConfig::readPaylines(const Json& math) {
    json::require(math, "paylines");
    return json::list(math, "paylines", [](const Json& payline) {
        return Payline{json::required<int>(payline, "index"), json::required<Counts>(payline, "line")};
    });
}

SlotConfig SlotConfig::read(const Json& math) {
    SlotConfig config;
    config.dimension = readDimension(json::required<std::string>(math, "slotType"));
    config.symbols = orEmpty<Symbols>(math, "symbols");
    config.paylines = readPaylines(math);
    const Json& sets = json::require(math, "payline_sets");
    for (const auto& set : json::members(sets)) {
        config.paylineSets[set.first] = json::required<Counts>(sets, set.first);
    }
    config.reels = byName(math, "reels", [&](const Json& set) {
        ReelSet strips;
        for (int column = 0; column < config.dimension.columns; ++column) {
            strips.push_back(json::required<Symbols>(set, fmt::format("reel_{}", column + 1)));
        }
        return strips;
    });
    config.baseGame = within(math, "base_game", readBaseGame);
    return config;
}

}  // namespace pellamor::slot
