#pragma once

namespace pellamor {

class ItemTypes;

namespace frame {

/// Adds the item types of the lobbies, the popups, the tutorials and the app bars.
void registerItemTypes(ItemTypes& types);

}  // namespace frame
}  // namespace pellamor
