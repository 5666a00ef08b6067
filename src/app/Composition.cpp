/*
 * Fills the shared registries that the scene parser and the game loading draw on, and makes the
 * root scene. Each of the three games adds its item types and then its game type. Launcher::launch
 * registers everything before it provides an entry, so the types are known by the time
 * makeRootScene is called.
 */
#include "app/Composition.h"

#include "frame/FrameItemTypes.h"
#include "frame/game/GameTypes.h"
#include "frame/root/GameLoader.h"
#include "games/bingo/BingoTypes.h"
#include "games/blackjack/Registration.h"
#include "games/slot/SlotTypes.h"
#include "platform/Runtime.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "services/ItemTypes.h"

namespace pellamor {

void registerLayers() {
    TTFStyles::registerEmbeddedStyles();
    ItemTypes& types = ItemTypes::instance();
    services::registerItemTypes(types);
    frame::registerItemTypes(types);
    slot::registerItemTypes(types);
    slot::registerGameType(GameTypes::instance());
    bingo::registerItemTypes(types);
    bingo::registerGameType(GameTypes::instance());
    blackjack::registerItemTypes(types);
    blackjack::registerGameType(GameTypes::instance());
}

Ref<Sprite> makeRootScene() {
    return make<GameLoader>();
}

}  // namespace pellamor
