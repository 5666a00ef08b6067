#pragma once

namespace pellamor {

class ItemTypes;

/// Lets scenes build this layer's widgets and list rows.
void registerWidgetItemTypes(ItemTypes& types);

}  // namespace pellamor
