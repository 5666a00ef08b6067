#pragma once

#include "services/items/Item.h"
#include "services/net/Answer.h"
#include "services/user/BalanceChange.h"

#include <string_view>
#include <vector>

namespace pellamor {

class Owner;
class User;

struct BoughtItems {
    std::vector<ItemQuantity> items;  ///< what the player owns now, for `updateUserItems`
    BalanceChange balance;
};

/// The item catalogue, and the requests that buy and use items.
class ItemList {
public:
    ItemList() = delete;

    /// The level table has to be built first.
    static void initialize(std::vector<Item> rows);

    static const std::vector<ItemRef>& getItemList();
    /// Null when there is no such item.
    static ItemRef getItem(int id);
    static ItemRef getItemByDescription(std::string_view description);

    /// Replaces the owned quantities, then notifies the user's observers.
    static void updateUserItems(User& user, const std::vector<ItemQuantity>& rows);

    /// Spends one on the server. The answer is what is left of it, for `updateUserItems`; when the answer is lost,
    /// the server's bag decides whether it was spent.
    static void useItem(const Owner& owner, const Item& item, OnAnswer<ItemQuantity> success, OnFailure error);
    /// Buys the rows whose quantity is above 0, after the pending save.
    static void buyItems(const Owner& owner, const std::vector<StoreItem>& basket, OnAnswer<BoughtItems> success,
                         OnFailure error);
};

}  // namespace pellamor
