#pragma once

namespace pellamor {
class ItemTypes;
}

namespace pellamor::bingo {

/// The bonus screens and their pick target.
void registerBonusItemTypes(ItemTypes& types);

}  // namespace pellamor::bingo
