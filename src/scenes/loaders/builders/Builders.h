#pragma once

#include "scenes/display/RequiredResourceHolder.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor {

/// Containers, pictures, clips, particles and texts.
void registerDisplayBuilders(ItemTypes& types);
/// The three kinds of button.
void registerButtonBuilders(ItemTypes& types);
/// The scrolling list.
void registerListBuilder(ItemTypes& types);

/// A placeholder for the resource that the item's "ref" names. Items of the type "require_resource" build nothing,
/// so scenes never hold one; this is what their builder would make.
Ref<RequiredResourceHolder> buildRequiredResource(const SceneItem& item);

/// The nine-slice grid of an item; throws when it has none.
Rect readScale9(const SceneItem& item);

}  // namespace pellamor
