/*
 * Turns the server's JSON into a `LoginAnswer`, the platform's catalogues first and then the
 * user's own data. Fields read with `required` or `require` throw a `JsonError` when missing,
 * while the others fall back to a default or to nullopt. Everything goes into a local value that
 * is returned at the end, so a throw leaves the caller without a half-filled answer. The two
 * readers at the end are open to other code because later answers carry the same records.
 */
#include "services/user/LoginAnswer.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace pellamor {
namespace {

/// A list that comes either as it is or as its JSON text.
template <class T>
std::vector<T> readPackedList(const Json& value) {
    // Both [5, 10] and the text "[5, 10]" give 5 and 10. Text that is not JSON becomes null and so
    // an empty list.
    const Json list = value.is_string() ? json::parseOrNull(value.get_ref<const std::string&>()) : value;
    return json::as<std::vector<T>>(list).value_or(std::vector<T>());
}

// A value readable as a bool decides for itself. Of the rest, null and empty text are false, and
// something like an object is true, whatever it holds.
bool isTruthy(const Json& value) {
    const bool isBlank = value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
    return json::as<bool>(value).value_or(!isBlank);
}

// Tells a missing list from an empty one: the first throws, the second passes.
template <class Read>
auto requiredList(const Json& object, std::string_view key, Read read) {
    json::require(object, key);
    return json::list(object, key, read);
}

// `coming_soon` is a number here: 1 gives true, while 0 or no entry gives false.
GameInfo readGame(const Json& row) {
    return {.id = json::required<int>(row, "id"),
            .name = json::required<std::string>(row, "name"),
            .requiredLevel = json::get(row, "required_level", 0),
            .type = json::get(row, "type", ""),
            .comingSoon = json::get(row, "coming_soon", 0) > 0};
}

// The level's number, under "level", serves as its id. It and the XP it needs have no default.
LevelInfo readLevel(const Json& row) {
    return {.id = json::required<int>(row, "level"),
            .requiredXP = json::required<int>(row, "required_xp"),
            .levelUpBonus = json::get(row, "levelup_bonus", 0),
            .maxBet = json::get(row, "max_bet", 0),
            .specialBonus = json::get(row, "special_bonus", 0),
            .pointsToOnePercent = json::get(row, "one_percent", 0)};
}

TypeInfo readType(const Json& row) {
    return {json::get(row, "id", 0), json::get(row, "name", "")};
}

Item readItem(const Json& row) {
    return {.id = json::required<int>(row, "id"),
            .name = json::get(row, "name", ""),
            .description = json::get(row, "description", ""),
            .category = json::get(row, "category", ""),
            .inGameEvent = json::get(row, "in_game_event", ""),
            .requiredLevelId = json::get(row, "required_level", 0),
            .price = json::get(row, "price", 0)};
}

DailyBonusEntry readDailyEntry(const Json& entry) {
    return {json::required<BonusId>(entry, "id"), json::get(entry, "index", 0), json::get(entry, "prize", 0),
            json::get(entry, "bonus_prize", 0), readPackedList<int>(json::at(entry, "pool"))};
}

// Nullopt means that there is no daily bonus at all. A record without a `current` object still
// gives a bonus, with its pending days and no day to play.
std::optional<DailyBonus> readDailyBonus(const Json& record) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    DailyBonus bonus{json::list(record, "pending", readDailyEntry), std::nullopt};
    if (const Json& current = json::at(record, "current"); current.is_object()) {
        bonus.current = readDailyEntry(current);
    }
    return bonus;
}

/// It ends up in paths, so it has to be digits and nothing else.
std::uint32_t readAccountId(const Json& account) {
    const auto text = json::required<std::string>(account, "id");
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // `from_chars` stops at the first character that is no digit, so "42a" reads 42 without an
    // error and is caught by the end check. Empty text, "-1" and "4294967296", one more than 32
    // bits hold, fail with an error.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw JsonError("the account's id is not a number");
    }
    return id;
}

void readPlatform(const Json& platform, LoginAnswer& login) {
    login.catalogue = {requiredList(platform, "games", readGame), requiredList(platform, "levels", readLevel),
                       requiredList(platform, "types", readType)};
    login.itemCatalogue = requiredList(platform, "items", readItem);
    // Games, types and items may be empty lists, but an answer without levels is refused whole.
    if (login.catalogue.levels.empty()) {
        throw JsonError("there are no levels");
    }
}

// None of these has a default: a missing balance read as 0 would replace the player's coins when
// the record is filled.
void readAccount(const Json& account, LoginAnswer& login) {
    login.accountId = readAccountId(account);
    login.userName = json::required<std::string>(account, "username");
    login.coins = json::required<int>(account, "coins");
    login.coinsCollected = json::required<int>(account, "coins_collected");
    login.coinsBought = json::required<std::int64_t>(account, "coins_bought");
    login.watchedTutorial = json::required<int>(account, "watched_tutorial");
}

void readUser(const Json& user, LoginAnswer& login) {
    login.sessionId = json::required<std::string>(user, "sessionId");
    // Without a uuid this stays empty, and `updateStoredGuestId` then leaves the stored guest id
    // as it is.
    login.uuid = json::get(user, "uuid", "");
    // What counts is that the entry is there, not what it holds.
    login.isSocial = json::has(user, "social");
    login.canMerge = json::get(user, "can_merge", false);
    readAccount(json::require(user, "account"), login);
    // The number sits inside an object of the same name: {"freeplays": {"freeplays": 3}} gives 3.
    login.freeplays = json::required<int>(json::require(user, "freeplays"), "freeplays");
    const Json& progression = json::require(user, "progression");
    login.progression = {json::required<int>(progression, "level"), json::required<int>(progression, "points"),
                         json::required<int>(progression, "xp")};
    login.ownedItems = json::list(user, "items", readItemQuantity);
    login.hasUnpaidProducts = isTruthy(json::at(user, "has_unpaid_products"));
    login.hasGifts = isTruthy(json::at(user, "has_gifts"));
    login.dailyBonus = readDailyBonus(json::at(user, "dailybonus"));
    login.hourlyBonus = readHourlyBonus(json::at(user, "hourlybonus"));
    // Each row brings its own list and they are joined in order, duplicates included: a, b and
    // then b give a, b, b.
    json::forEach(user, "excluded_ids", [&](const Json& row) {
        const auto ids = readPackedList<std::string>(json::at(row, "friends_social_ids"));
        login.excludedIds.insert(login.excludedIds.end(), ids.begin(), ids.end());
    });
}

}  // namespace

LoginAnswer LoginAnswer::read(const Json& answer) {
    LoginAnswer login;
    readPlatform(json::require(answer, "platform"), login);
    readUser(json::require(answer, "user"), login);
    return login;
}

// Anything but an object means no hourly bonus. In an object the id alone is required, and a
// missing `nextTime` gives 0, a bonus that is already due.
std::optional<HourlyBonusInfo> readHourlyBonus(const Json& record) {
    if (!record.is_object()) {
        return std::nullopt;
    }
    return HourlyBonusInfo{json::required<BonusId>(record, "id"), json::get(record, "index", 0),
                           json::get(record, "prize", 0), readPackedList<int>(json::at(record, "pool")),
                           json::get(record, "nextTime", 0)};
}

ItemQuantity readItemQuantity(const Json& row) {
    return {json::required<int>(row, "iditem"), json::required<int>(row, "quantity")};
}

}  // namespace pellamor
