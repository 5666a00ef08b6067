/*
 * Enters the map, the tavorin popups and their row renderers in the caller's ItemTypes, each class
 * under a text name; nothing is kept here, so the names work only with a table that has been
 * through this call.
 */
#include "frame/map/MapItemTypes.h"

#include "frame/map/GameMap.h"
#include "frame/popups/tavorin/InventoryItemRenderer.h"
#include "frame/popups/tavorin/MyTavorinPopup.h"
#include "frame/popups/tavorin/TavorinInviteFriendsPopup.h"
#include "frame/popups/tavorin/TavorinLeaderBoardPopup.h"
#include "frame/popups/tavorin/TavorinLevelItemRenderer.h"
#include "frame/popups/tavorin/TavorinManualDaubPopup.h"
#include "frame/popups/tavorin/TavorinPowerUpItemRenderer.h"
#include "frame/popups/tavorin/TavorinPowerUpsPopup.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor {

void registerMapItemTypes(ItemTypes& types) {
    types.plain<GameMap>("game-map");

    types.plain<TavorinPowerUpsPopup>("tavorin-powerups-popup");
    types.plain<TavorinManualDaubPopup>("tavorin-manualdaub-popup");
    types.withLibrary<TavorinLeaderBoardPopup>("tavorin-leaderboard");
    types.plain<MyTavorinPopup>("mytavorin-popup");
    types.plain<TavorinInviteFriendsPopup>("tavorin-invitefriends-popup");

    // The compiler can't check these names, and their spelling differs: camel case for the rows,
    // hyphens for the map and popups above.
    types.row<TavorinPowerUpItemRenderer>("tavorinPowerUpRenderer");
    types.row<TavorinLevelItemRenderer>("tavorinLevelItemRenderer");
    types.row<InventoryItemRenderer>("inventoryItemRenderer");
}

}  // namespace pellamor
