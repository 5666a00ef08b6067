#pragma once

#include "platform/render/Texture.h"

#include <array>

namespace pellamor {

/// An effect on everything that a display object draws; see `DisplayObject::setFilter`. Made with `std::make_shared`.
class Filter {
public:
    virtual ~Filter() = default;
};

/// Recolours through a 4 by 5 matrix. Each adjustment is added to those before it.
class ColorMatrixFilter final : public Filter {
public:
    ColorMatrixFilter() { reset(); }

    void reset();
    /// From -1 (black) through 0 (unchanged) to 1 (white).
    void adjustBrightness(float amount);
    /// From -1 (grey) through 0 (unchanged) upward.
    void adjustSaturation(float amount);
    void adjustContrast(float amount);
    /// From -1 to 1: up to half a turn of the colour wheel either way.
    void adjustHue(float amount);

    /// Rows for red, green, blue and alpha; the fifth column is an offset from 0 to 1.
    std::array<float, 20> matrix;

private:
    void append(const std::array<float, 20>& next);
};

/// A soft halo around the object.
class GlowFilter final : public Filter {
public:
    explicit GlowFilter(Color color = 0xffff00, float alpha = 1, float radius = 4)
        : color(color), alpha(alpha), radius(radius) {}

    Color color;
    float alpha;
    float radius;  ///< in stage units
};

/// Shifts each pixel by the red of a map laid over the object; mid-grey shifts nothing.
class DisplacementFilter final : public Filter {
public:
    DisplacementFilter(Texture map, Point scale) : map(std::move(map)), scale(scale) {}

    Texture map;
    Point scale;     ///< the span of the shifts, in stage units
    Point mapPoint;  ///< where the map's corner lies, from the corner of the object's bounds
};

}  // namespace pellamor
