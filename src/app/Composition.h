#pragma once

#include "platform/Owner.h"

namespace pellamor {

class Sprite;

/// Tells the scene parser what every layer has to offer it: text styles and item types.
void registerLayers();

/// The scene that runs the app from its first frame on.
Ref<Sprite> makeRootScene();

}  // namespace pellamor
