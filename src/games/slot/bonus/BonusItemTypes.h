/*
 * Declares the call that registers the slot bonus screens.
 */
#pragma once

namespace pellamor {
class ItemTypes;
}

namespace pellamor::slot {

void registerBonusItemTypes(ItemTypes& types);

}  // namespace pellamor::slot
