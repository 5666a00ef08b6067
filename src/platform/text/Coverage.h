#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace pellamor {

struct Bitmap;

/// How much of each pixel a shape covers, from 0 to 1; beyond its edges, nothing. Lengths are in pixels.
class Coverage {
public:
    /// The bitmap's opacity.
    explicit Coverage(const Bitmap& bitmap);

    /// Row after row.
    const std::vector<float>& values() const { return _values; }

    /// Averages over a box of that size, so many times.
    void blur(Size box, int passes);
    /// Grown by the same width everywhere, with round corners and a smooth edge.
    Coverage widened(float width) const;
    Coverage shifted(Point offset) const;

private:
    Coverage(int width, int height);

    void blurRows(float box, int passes);
    void transpose();
    bool isOnEdge(int x, int y) const;

    int _width;
    int _height;
    std::vector<float> _values;
};

}  // namespace pellamor
