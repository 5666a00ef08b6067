#pragma once

#include "platform/Geometry.h"

namespace pellamor {

/// Where a game stands in the mobile lobby, in stage units.
struct GamePlacement {
    Point position;
    float scale = 1;
    float freeHeight = 0;  ///< between the header and the bar
};

/// Centres a game between the header and the bar. `headerHeight` is before scaling, `barHeight` after.
GamePlacement placeGame(Size stage, float headerHeight, float headerScale, float barHeight);

}  // namespace pellamor
