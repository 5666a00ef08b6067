#pragma once

namespace pellamor {
class GameTypes;
class ItemTypes;
}  // namespace pellamor

namespace pellamor::bingo {

/// The scene items of the bingo games.
void registerItemTypes(ItemTypes& types);
/// The game type "bingo".
void registerGameType(GameTypes& types);

}  // namespace pellamor::bingo
