/*
 * Integer rectangle arithmetic in which the right and bottom edges are exclusive, so areas that
 * share an edge share no pixel.
 */
#pragma once

#include "platform/Geometry.h"

#include <algorithm>

namespace pellamor {

/// A rectangle of whole pixels.
struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    PixelArea inflated(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // Areas that do not meet get a size of 0, not a negative one: x from 0 to 4 against x from 10
    // to 12 gives left 10 and width max(4 - 10, 0) = 0.
    PixelArea intersected(const PixelArea& other) const {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        return {left, top, std::max(std::min(right(), other.right()) - left, 0),
                std::max(std::min(bottom(), other.bottom()) - top, 0)};
    }

    Rect toRect() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
    }
};

}  // namespace pellamor
