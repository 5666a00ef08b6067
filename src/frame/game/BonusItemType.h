#pragma once

#include "frame/game/BonusScreen.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor {

/// Makes an item type build a bonus screen: the container keys, the keys of its popups, then `init(library)`.
///
///     addBonusScreen<SlotBonusWheel>(types, "slot_bonus_wheel");
template <std::derived_from<BonusScreen> T>
void addBonusScreen(ItemTypes& types, std::string_view type) {
    types.add(type, [](const SceneItem& item) {
        Ref<BonusScreen> screen = makeContainer<T>(item);
        screen->setShouldRemoveUnderlyingScreen(item.flag("shouldRemoveUnderlyingScreen"));
        screen->setPopupsName(item.text("introPopup"), item.text("endPopup"));
        screen->init(item.library());
        return screen;
    });
}

}  // namespace pellamor
