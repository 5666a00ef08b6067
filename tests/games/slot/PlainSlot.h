#pragma once

#include "frame/game/BonusItemType.h"
#include "games/slot/MiniGame.h"
#include "games/slot/SlotTypes.h"
#include "scenes/display/TTFStyles.h"
#include "support/Libraries.h"

namespace pellamor::slot {

/// A bonus that ends when the test says so.
struct TestBonus : MiniGame {
    void getReady() override { heard += "ready "; }
    void start() override { heard += "start "; }

    std::string heard;
};

/// Opens tests/content/plain_slot.
inline Ref<LibraryLoader> openPlainSlot() {
    TTFStyles::registerEmbeddedStyles();
    registerItemTypes(ItemTypes::instance());
    addBonusScreen<TestBonus>(ItemTypes::instance(), "test-bonus");
    return openLibrary("plain_slot");
}

/// One letter a symbol; blanks are skipped.
inline Grid gridOf(std::string_view letters) {
    Grid grid;
    for (const char letter : letters) {
        if (letter != ' ') {
            grid.emplace_back(1, letter);
        }
    }
    return grid;
}

}  // namespace pellamor::slot
