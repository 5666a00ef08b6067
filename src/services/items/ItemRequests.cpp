#include "services/items/ItemList.h"
#include "services/user/AccountSync.h"
#include "services/user/LoginAnswer.h"
#include "services/user/User.h"

#include <nlohmann/json.hpp>

#include <algorithm>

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

AccountSync::Sender buyingSender(Json rows) {
    return [body = Json{{"items", std::move(rows)}}](const Owner& line, AnswerReader read, OnFailure fail) {
        postJson(line, "item/buyItems", body, std::move(read), std::move(fail));
    };
}

/// What the server holds after a purchase whose answer got lost; its change of the balance applies itself.
BoughtItems readHeldItems(const Json& answer) {
    BoughtItems held = readBoughtItems(answer);
    if (User* user = AccountSync::instance().user()) {
        ItemList::updateUserItems(*user, held.items);
    }
    return held;
}

}  // namespace

void ItemList::useItem(const Owner& owner, const Item& item, OnAnswer<ItemQuantity> success, OnFailure error) {
    // The server may have spent the item although its answer was lost. Then it holds one fewer than the player has,
    // and the item is used; when it holds as many, the use failed.
    User* user = AccountSync::instance().user();
    const int owned = user ? user->getItem(item.id).quantity : 0;
    const auto recover = [&owner, itemId = item.id, owned, success, error](const RequestFailure& failure) {
        if (failure.refused || failure.status != 0) {
            callIfSet(error, failure);
            return;
        }
        const OnAnswer<BoughtItems> held = owner.guard([=](const BoughtItems& bought) {
            const auto row = std::ranges::find(bought.items, itemId, &ItemQuantity::itemId);
            const int left = row == bought.items.end() ? 0 : row->quantity;
            if (left < owned) {
                callIfSet(success, ItemQuantity{itemId, left});
            } else {
                callIfSet(error, failure);
            }
        });
        AccountSync::instance().request(owner, buyingSender(Json::array()), readInto(readHeldItems, held), error);
    };
    postJson(owner, "item/useItem", {{"itemId", item.id}}, readInto(readUsedItem, std::move(success)),
             owner.guard(recover));
}

void ItemList::buyItems(const Owner& owner, const std::vector<StoreItem>& basket, OnAnswer<BoughtItems> success,
                        OnFailure error) {
    Json rows = Json::array();
    for (const StoreItem& row : basket) {
        if (row.item && row.quantity > 0) {
            rows.push_back({{"itemId", row.item->id}, {"quantity", row.quantity}});
        }
    }
    // The server may have sold the items although its answer was lost. Before a save overwrites the balance that it
    // charged, an empty basket, which buys nothing, brings its balance and items.
    const auto followUp = [alive = owner.lifeline(), error = std::move(error)](const RequestFailure& failure) {
        if (!failure.refused && failure.status == 0) {
            AccountSync& sync = AccountSync::instance();
            sync.repeatBeforeSave(buyingSender(Json::array()), readInto(readHeldItems, OnAnswer<BoughtItems>()), {});
            sync.save();
        }
        if (alive.isAlive()) {
            callIfSet(error, failure);
        }
    };
    AccountSync::instance().request(owner, buyingSender(std::move(rows)), readInto(readBoughtItems, std::move(success)),
                                    followUp);
}

}  // namespace pellamor
