/*
 * Declares the hooks that register blackjack's screens and controller by name.
 */
#pragma once

namespace pellamor {
class GameTypes;
class ItemTypes;
}  // namespace pellamor

namespace pellamor::blackjack {

void registerItemTypes(ItemTypes& types);
void registerGameType(GameTypes& types);

}  // namespace pellamor::blackjack
