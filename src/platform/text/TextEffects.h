#pragma once

#include "platform/text/TextFilter.h"
#include "platform/text/TextLayout.h"

namespace pellamor {

struct Bitmap;

/// In pixels, at a scale of so many pixels to a unit.
struct EffectReach {
    int spill = 0;  ///< how far the filters draw outside the glyphs
    int sight = 0;  ///< how far away a glyph can still change a pixel
};

EffectReach reachOf(const TextFilters& filters, float scale);

/// Applies each filter to what the ones before it have made. The lines are in the bitmap's pixels.
void applyFilters(Bitmap& bitmap, const TextFilters& filters, float scale, const std::vector<TextLine>& lines);

}  // namespace pellamor
