/*
 * Declares the hook that adds the services' item types to a caller's table.
 */
#pragma once

namespace pellamor {
class ItemTypes;
}

namespace pellamor::services {

void registerItemTypes(ItemTypes& types);

}  // namespace pellamor::services
