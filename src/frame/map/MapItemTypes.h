#pragma once

namespace pellamor {

class ItemTypes;

/// The map, the popups that it leads to, and their rows.
void registerMapItemTypes(ItemTypes& types);

}  // namespace pellamor
