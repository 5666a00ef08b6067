#pragma once

#include "platform/Geometry.h"

#include <string>

namespace pellamor {

/// How a lobby arranges its game icons, and where it finds their textures.
struct IconGrid {
    /// One more than the games need: the last page holds only what is still to come.
    int pageCount(int games) const { return (games + iconsPerPage - 1) / iconsPerPage + 1; }

    /// The centre of a slot of a page.
    Point centreOf(int slot) const {
        const int row = slot / iconsPerRow;
        const int column = slot % iconsPerRow;
        const Point cell{static_cast<float>(column), static_cast<float>(row)};
        return gameIconsPos + cell * (gameIconsSize + gameIconsGap);
    }

    int iconsPerPage = 3;
    int iconsPerRow = 3;
    std::string lockTexture = "games/lock";
    std::string gameIconsPrefix = "games/icon_";
    float gameIconsSize = 238;
    float gameIconsGap = 29;
    Point gameIconsPos{119, 113};
};

}  // namespace pellamor
