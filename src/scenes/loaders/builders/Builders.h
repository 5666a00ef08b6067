#pragma once

#include "scenes/loaders/ItemTypes.h"

namespace pellamor {

/// Containers, pictures, clips, particles and texts.
void registerDisplayBuilders(ItemTypes& types);
/// The three kinds of button.
void registerButtonBuilders(ItemTypes& types);
/// The scrolling list.
void registerListBuilder(ItemTypes& types);

/// The nine-slice grid of an item; throws when it has none.
Rect readScale9(const SceneItem& item);

}  // namespace pellamor
