#pragma once

#include "platform/Geometry.h"

#include <vector>

namespace pellamor {

/// A chain of bezier curves, travelled at an even pace.
class Path {
public:
    /// From the first point to the last, bending towards those between.
    static Path bending(const std::vector<Point>& points);
    /// Through every point; a curviness of 0 gives straight lines.
    static Path through(const std::vector<Point>& points, float curviness);

    /// The point at a share of the length. Shares outside 0 to 1 go on in the direction of that end.
    Point at(double share) const;

private:
    explicit Path(Point start) : _points{start}, _distances{0} {}
    void addCubic(Point firstControl, Point secondControl, Point end);

    std::vector<Point> _points;  // the curves, flattened
    std::vector<float> _distances;
};

}  // namespace pellamor
