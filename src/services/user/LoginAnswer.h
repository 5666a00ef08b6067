#pragma once

#include "core/utils/Json.h"
#include "services/items/Item.h"
#include "services/progression/GameProgression.h"
#include "services/user/Bonuses.h"

namespace pellamor {

/// All that a login or a merge brings. It is read whole before any of it is applied.
struct LoginAnswer {
    /// Throws a `JsonError` when something needed is missing.
    static LoginAnswer read(const Json& answer);

    Catalogue catalogue;
    std::vector<Item> itemCatalogue;

    std::string sessionId;
    std::string uuid;
    bool isSocial = false;
    bool canMerge = false;

    std::uint32_t accountId = 0;
    std::string userName;
    int coins = 0;
    int coinsCollected = 0;
    std::int64_t coinsBought = 0;
    int watchedTutorial = 0;
    int freeplays = 0;
    RawProgression progression;
    std::vector<ItemQuantity> ownedItems;

    bool hasUnpaidProducts = false;
    bool hasGifts = false;
    std::optional<DailyBonus> dailyBonus;
    std::optional<HourlyBonusInfo> hourlyBonus;
    std::vector<std::string> excludedIds;
};

/// Records that later answers carry too.
std::optional<HourlyBonusInfo> readHourlyBonus(const Json& record);
ItemQuantity readItemQuantity(const Json& row);

}  // namespace pellamor
