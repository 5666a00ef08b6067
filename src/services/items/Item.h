#pragma once

#include "services/progression/LevelInfo.h"

#include <string>

namespace pellamor {

/// A power-up of the catalogue.
struct Item {
    /// The name in lower case with "_" for each blank, apostrophe and "+". It names the item's pictures.
    std::string underscoredName() const;

    int id = 0;
    std::string name = {};
    std::string description = {};  ///< a text key
    std::string category = {};     ///< "manual_daub", "bingo_pexmill" or "pexmill_on_bingo"
    std::string inGameEvent = {};
    int requiredLevelId = 0;
    LevelRef requiredLevel = {};  ///< looked up by `ItemList::initialize`; null when there is no such level
    int price = 0;
};

/// Stays valid when a later login rebuilds the catalogue.
using ItemRef = std::shared_ptr<const Item>;

/// How many of an item the player owns, as the server says.
struct ItemQuantity {
    int itemId = 0;
    int quantity = 0;
};

/// A row of the power-up store: an item, and how many the player has picked.
struct StoreItem {
    explicit StoreItem(ItemRef offered) : item(std::move(offered)) {}

    ItemRef item;
    int quantity = 0;
};

}  // namespace pellamor
