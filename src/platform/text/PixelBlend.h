#pragma once

#include "platform/Geometry.h"
#include "platform/render/Bitmap.h"

#include <algorithm>

namespace pellamor {

// Ways to put a colour on one premultiplied pixel. An amount runs from 0 to 255.

inline constexpr int PIXEL_BYTES = 4;

/// The share `amount` of `value`, rounded.
constexpr int portion(int value, int amount) {
    return (value * amount + 127) / 255;
}

/// Red, green or blue, for an index of 0, 1 or 2.
constexpr int channelOf(Color color, int index) {
    return static_cast<int>(color >> (16 - 8 * index)) & 0xff;
}

/// Covers the pixel.
inline void blendOver(std::uint8_t* pixel, Color color, int amount) {
    for (int i = 0; i < 3; ++i) {
        pixel[i] = portion(channelOf(color, i), amount) + portion(pixel[i], 255 - amount);
    }
    pixel[3] = amount + portion(pixel[3], 255 - amount);
}

/// Shows only where the pixel lets it through.
inline void blendUnder(std::uint8_t* pixel, Color color, int amount) {
    const int showing = portion(amount, 255 - pixel[3]);
    for (int i = 0; i < 3; ++i) {
        pixel[i] += portion(channelOf(color, i), showing);
    }
    pixel[3] += showing;
}

/// Recolours the pixel and keeps its opacity.
inline void blendInside(std::uint8_t* pixel, Color color, int amount) {
    for (int i = 0; i < 3; ++i) {
        pixel[i] = portion(portion(channelOf(color, i), pixel[3]), amount) + portion(pixel[i], 255 - amount);
    }
}

/// Covers a run of pixels of one row, as far as it lies in the bitmap.
inline void blendSpan(Bitmap& bitmap, int x, int y, int length, Color color, int amount) {
    if (y < 0 || y >= bitmap.height) {
        return;
    }
    std::uint8_t* row = bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width * PIXEL_BYTES;
    const int end = std::min(x + length, bitmap.width);
    for (std::ptrdiff_t column = std::max(x, 0); column < end; ++column) {
        blendOver(row + column * PIXEL_BYTES, color, amount);
    }
}

}  // namespace pellamor
