#include "frame/FrameItemTypes.h"

#include "frame/game/components/AppBingoButtonBar.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "frame/game/components/VerticalMenu.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor::frame {

void registerItemTypes(ItemTypes& types) {
    types.plain<AppSlotButtonBar>("app-slot-buttonbar");
    types.plain<AppBingoButtonBar>("app-bingo-buttonbar");
    types.add("vertical-menu", &VerticalMenu::fromItem);
}

}  // namespace pellamor::frame
