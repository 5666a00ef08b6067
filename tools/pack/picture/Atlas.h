#pragma once

#include "pack/picture/Bitmap.h"

#include <map>

namespace pellamor::pack {

/// A painted picture, cut down to what is visible of it.
struct Sprite {
    /// Cuts the transparent border off when `trim` allows it and it saves room.
    static Sprite from(Bitmap picture, bool trim);

    Bitmap bitmap;
    /// The whole picture, as seen from the corner of `bitmap`.
    Area frame;
};

struct Region {
    Area area;
    Area frame;
};

struct AtlasPage {
    /// The XML that names the page's regions.
    std::string describe(double density) const;

    Bitmap bitmap;
    std::map<std::string, Region> regions;
};

/// Arranges the sprites on as few pages as it can. Sprites with equal pixels share a region.
std::vector<AtlasPage> packAtlas(const std::map<std::string, const Sprite*>& sprites);

}  // namespace pellamor::pack
