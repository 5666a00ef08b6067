#pragma once

#include "scenes/loaders/SceneItem.h"

namespace pellamor {

/// Places and sizes an object now, by the item's percentages of the stage.
void applyPercentLayout(const SceneItem& item, DisplayObject& object);

/// Has a child placed, sized and aligned by those percentages when it first comes onto the stage, and with the
/// key "followsStage" again whenever the stage changes its size.
void deferPercentLayout(const SceneItem& item, DisplayObject& child);

}  // namespace pellamor
