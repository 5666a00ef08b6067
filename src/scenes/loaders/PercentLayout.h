#pragma once

#include "scenes/loaders/Item.h"

namespace pellamor {

/// Places and sizes an object now, by the item's percentages of the stage.
void applyPercentLayout(const Item& item, DisplayObject& object);

/// Has a child placed, sized and aligned by those percentages when it first comes onto the stage.
void deferPercentLayout(const Item& item, DisplayObject& child);

}  // namespace pellamor
