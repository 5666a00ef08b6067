#include "services/items/ItemList.h"
#include "services/user/AccountSync.h"
#include "services/user/LoginAnswer.h"

#include <nlohmann/json.hpp>

// Apart from the catalogue, so that game math can link a `User` without the network and the display.

namespace pellamor {
namespace {

ItemQuantity readUsedItem(const Json& answer) {
    return readItemQuantity(json::require(answer, "item"));
}

BoughtItems readBoughtItems(const Json& answer) {
    json::require(answer, "items");
    std::vector<ItemQuantity> rows = json::list(answer, "items", readItemQuantity);
    const auto coins = json::required<std::int64_t>(json::require(answer, "user"), "coins");
    return {std::move(rows), AccountSync::instance().receiveBalance(coins)};
}

}  // namespace

void ItemList::useItem(const Owner& owner, const Item& item, OnAnswer<ItemQuantity> success, OnFailure error) {
    postJson(owner, "item/useItem", {{"itemId", item.id}}, readInto(readUsedItem, std::move(success)),
             std::move(error));
}

void ItemList::buyItems(const Owner& owner, const std::vector<StoreItem>& basket, OnAnswer<BoughtItems> success,
                        OnFailure error) {
    Json rows = Json::array();
    for (const StoreItem& row : basket) {
        if (row.item && row.quantity > 0) {
            rows.push_back({{"itemId", row.item->id}, {"quantity", row.quantity}});
        }
    }
    AccountSync::instance().request(
        owner,
        [body = Json{{"items", std::move(rows)}}](const Owner& line, AnswerReader read, OnFailure fail) {
            postJson(line, "item/buyItems", body, std::move(read), std::move(fail));
        },
        readInto(readBoughtItems, std::move(success)), std::move(error));
}

}  // namespace pellamor
