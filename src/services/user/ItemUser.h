#pragma once

#include "services/items/Item.h"

namespace pellamor {

/// An item that the player owns.
struct ItemUser {
    int itemId = 0;
    ItemRef item;  ///< null when the catalogue lacks the id
    int quantity = 0;
};

}  // namespace pellamor
