#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pellamor::pack {

/// A rectangle of pixels.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// This area with `margin` added on every side, kept inside (0, 0, maxWidth, maxHeight).
    Area grown(int margin, int maxWidth, int maxHeight) const;
};

/// Red, green, blue and straight alpha.
using Pixel = std::array<uint8_t, 4>;
constexpr size_t ALPHA = 3;

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
    /// The pixel at the place, or at the nearest edge.
    const Pixel& nearest(int x, int y) const;

    bool isOpaque() const;
    /// The smallest area that holds every visible pixel; empty when there is none.
    Area ink() const;
    Bitmap cropped(Area area) const;
    /// The next mip level.
    Bitmap halved() const;
    /// Copies `source` to (x, y), and repeats its edges `extrusion` pixels outwards.
    void paste(const Bitmap& source, int x, int y, int extrusion = 0);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace pellamor::pack
