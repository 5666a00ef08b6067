#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pellamor::gl {

/// An upright area of the window, in pixels, kept by its edges because it is compared far more often than it is drawn.
struct Box {
    static constexpr float FAR = std::numeric_limits<float>::max();

    static Box of(const Rect& rect) { return {rect.x, rect.y, rect.right(), rect.bottom()}; }

    float width() const { return right - left; }
    float height() const { return bottom - top; }
    bool isEmpty() const { return !(left < right && top < bottom); }

    bool contains(const Box& other) const {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
    bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }

    Box intersected(const Box& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    void include(const Box& other) {
        *this = {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                 std::max(bottom, other.bottom)};
    }
    void include(Point point) { include({point.x, point.y, point.x, point.y}); }

    Box inflated(float margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Box rounded() const { return {std::round(left), std::round(top), std::round(right), std::round(bottom)}; }
    Box roundedOutward() const { return {std::floor(left), std::floor(top), std::ceil(right), std::ceil(bottom)}; }

    bool operator==(const Box&) const = default;

    // Inside out to begin with, so that the first thing included becomes the whole box.
    float left = FAR;
    float top = FAR;
    float right = -FAR;
    float bottom = -FAR;
};

}  // namespace pellamor::gl
