/*
 * Holds the catalogue as one shared table, which initialize rebuilds and the getters search from
 * the front. Owned quantities are kept on the User instead.
 */
#include "services/items/ItemList.h"

#include "platform/Runtime.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"

#include <algorithm>

namespace pellamor {
namespace {

struct ItemTable {
    std::vector<ItemRef> rows;
};

// The first match wins when rows share a value.
template <class Value, class Field>
ItemRef findItem(const Value& value, Field field) {
    const std::vector<ItemRef>& rows = ItemList::getItemList();
    const auto found = std::ranges::find(rows, value, field);
    return found != rows.end() ? *found : nullptr;
}

}  // namespace

void ItemList::initialize(std::vector<Item> rows) {
    std::vector<ItemRef>& table = service<ItemTable>().rows;
    table.clear();
    for (Item& item : rows) {
        // The level is filled in before the item becomes const in the table.
        item.requiredLevel = GameProgression::getLevelInfo(item.requiredLevelId);
        table.push_back(std::make_shared<const Item>(std::move(item)));
    }
}

const std::vector<ItemRef>& ItemList::getItemList() {
    return service<ItemTable>().rows;
}

ItemRef ItemList::getItem(int id) {
    return findItem(id, &Item::id);
}

ItemRef ItemList::getItemByDescription(std::string_view description) {
    return findItem(description, &Item::description);
}

// Items without a row keep their quantity. Observers are notified once, after the last row, so
// they see the whole update, and also when the list is empty.
void ItemList::updateUserItems(User& user, const std::vector<ItemQuantity>& rows) {
    for (const ItemQuantity& row : rows) {
        user.getItem(row.itemId).quantity = row.quantity;
    }
    user.notify(true);
}

}  // namespace pellamor
