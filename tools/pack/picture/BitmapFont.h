#pragma once

#include "pack/picture/Painter.h"

namespace pellamor::pack {

struct BitmapFont {
    Bitmap sheet;
    /// In BMFont's XML.
    std::string description;
};

/// Paints each of the recipe's `characters` in the manner of its `glyph`, a text drawing.
BitmapFont paintFont(const std::string& name, const nlohmann::json& recipe, const Painter& painter, double density);

}  // namespace pellamor::pack
