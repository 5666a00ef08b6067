#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace pellamor::slot {

/// The grid that every slot shows.
inline constexpr int REEL_COLUMNS = 5;
inline constexpr int REEL_ROWS = 3;

/// Where the reels' cells are, for those who draw over them.
struct ReelConfiguration {
    Size symbolsDimentions;
    std::vector<Point> symbolList;  ///< the cells' centres, row by row
};

}  // namespace pellamor::slot
