/*
 * Keeps the registry that turns a type name into a builder and a list's key into a row maker. The
 * constructor fills in this layer's builders, and further ones arrive through `add()` and
 * `addRow()`. Lookups return pointers into the registry, so the registry must outlive their use.
 */
#include "scenes/loaders/ItemTypes.h"

#include "platform/Runtime.h"
#include "scenes/display/WidgetItemTypes.h"
#include "scenes/loaders/builders/Builders.h"

namespace pellamor {

namespace {

/// Of several row keys in one list the last of these holds, in whatever order the layers have registered them.
constexpr std::array<std::string_view, 10> ROW_PRECEDENCE{
    "buyCoinsRenderer",         "inviteFriendsRenderer",   "tavorinInviteFriendsRenderer", "tavorinPowerUpRenderer",
    "tavorinLevelItemRenderer", "collectGiftRenderer",     "inventoryItemRenderer",        "leaderBoardRenderer",
    "levelUpItemRenderer",      "unlockedGameItemRenderer"};

// A key missing from the table ranks 10, past the last listed one, and so beats every listed key.
std::ptrdiff_t rankOf(const ItemTypes::Row& row) {
    return std::ranges::find(ROW_PRECEDENCE, row.key) - ROW_PRECEDENCE.begin();
}

}  // namespace

ItemTypes::ItemTypes() {
    registerDisplayBuilders(*this);
    registerButtonBuilders(*this);
    registerListBuilder(*this);
    registerWidgetItemTypes(*this);
}

ItemTypes& ItemTypes::instance() {
    return service<ItemTypes>();
}

void ItemTypes::add(std::string_view type, Builder builder) {
    _builders.insert_or_assign(std::string(type), std::move(builder));
}

const ItemTypes::Builder* ItemTypes::find(std::string_view type) const {
    const auto found = _builders.find(type);
    return found == _builders.end() ? nullptr : &found->second;
}

std::vector<std::string> ItemTypes::names() const {
    std::vector<std::string> types;
    for (const auto& entry : _builders) {
        types.push_back(entry.first);
    }
    return types;
}

const ItemTypes::Row* ItemTypes::findRow(const SceneItem& list) const {
    const Row* chosen = nullptr;
    for (const Row& row : _rows) {
        // With "buyCoinsRenderer" (rank 0) and "leaderBoardRenderer" (rank 7) in one list, the
        // latter wins in either order. The `>=` lets the later registration win a tie, as between
        // two unlisted keys.
        if (list.has(row.key) && (!chosen || rankOf(row) >= rankOf(*chosen))) {
            chosen = &row;
        }
    }
    return chosen;
}

// Growing the vector can move its rows, so a pointer from `findRow()` must not be kept across this
// call.
void ItemTypes::addRow(std::string key, RowMaker make) {
    _rows.push_back({std::move(key), std::move(make)});
}

}  // namespace pellamor
