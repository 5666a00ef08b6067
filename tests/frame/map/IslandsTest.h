#pragma once

#include "core/AppFonts.h"
#include "core/utils/MessageCodec.h"
#include "frame/FrameItemTypes.h"
#include "frame/popups/GamePopups.h"
#include "platform/controls/List.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "services/items/ItemList.h"
#include "services/logger/DBLogger.h"
#include "support/Libraries.h"
#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {

/// A test of the shipped map and its popups against the real server, without the root scene.
class IslandsTest : public ServicesTest {
protected:
    IslandsTest() {
        registerAppFonts();
        TTFStyles::registerEmbeddedStyles();
        frame::registerItemTypes(ItemTypes::instance());
        DBLogger::instance().activate();
    }

    /// The popup stays open when it asks to close; `closeRequests` counts how often it has.
    template <class T>
    T& open(const std::string& libraryName) {
        library = openLibrary(libraryName);
        T& popup = Stage::instance().addChild(library->scene<T>("main"));
        popup.setPosition(popup.pivot());
        popup.setCloseCallback([this](Popup&) { ++closeRequests; });
        if constexpr (std::derived_from<T, UserPopup>) {
            popup.setUser(*user);
        }
        return popup;
    }

    /// Adds the items 6 to 8, of the categories that no game uses and our server therefore does not sell.
    static void addOtherItems() {
        std::vector<Item> items;
        for (const ItemRef& item : ItemList::getItemList()) {
            items.push_back(*item);
        }
        items.push_back({.id = 6, .name = "Ball", .description = "item_bingo_pexmill", .category = "bingo_pexmill"});
        items.push_back({.id = 7, .name = "Ball Pexmill", .description = "no key", .category = "pexmill_on_bingo"});
        items.push_back(
            {.id = 8, .name = "Free Play", .description = "item_freeplay", .category = "other", .price = 1});
        ItemList::initialize(std::move(items));
    }

    static void tap(const DisplayObject& object) { Input::instance().tap(object.globalBounds().center()); }
    static std::string textOf(const Sprite& parent, std::string_view name) {
        return parent.child<TextField>(name).text();
    }
    static bool isEnabled(const Sprite& parent, std::string_view name) {
        return parent.child<BaseButton>(name).enabled();
    }

    /// The usage records since the last call, as JSON.
    std::vector<std::string> usageRecords() {
        runFor(UsageLog::LOG_TIME_DELAY);
        settle();
        std::vector<std::string> records;
        for (const server::SeenRequest& request : probe.takeRequests()) {
            if (request.path == "server/logger.php") {
                for (const Json& record : json::parse(Utils::decodeMessage(request.fields.at("log")))) {
                    records.push_back(record.dump());
                }
            }
        }
        return records;
    }

    Ref<LibraryLoader> library;
    int closeRequests = 0;
};

}  // namespace pellamor
