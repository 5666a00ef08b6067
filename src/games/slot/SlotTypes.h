#pragma once

namespace pellamor {

class GameTypes;
class ItemTypes;

namespace slot {

/// Adds the item types of the slots' screens, bonuses and free spins.
void registerItemTypes(ItemTypes& types);
/// Adds the game type "slot".
void registerGameType(GameTypes& types);

}  // namespace slot
}  // namespace pellamor
