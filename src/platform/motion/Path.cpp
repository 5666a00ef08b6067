/*
 * Flattens bezier curves into short straight pieces and records the length travelled up to each
 * point. Both factories build on `addCubic`, and `at` looks a distance up in that table, which is
 * what makes the pace even. The two vectors stay the same length, and distances never decrease.
 */
#include "platform/motion/Path.h"

#include <algorithm>

namespace pellamor {

namespace {

constexpr int PIECES_PER_CURVE = 32;

Point mix(Point from, Point to, float share) {
    return from + (to - from) * share;
}

}  // namespace

Path Path::bending(const std::vector<Point>& points) {
    if (points.size() < 3) {
        // Too few points to bend. An empty list throws `std::out_of_range` there.
        return through(points, 0);
    }
    // One quadratic curve for each inner point; neighbouring curves meet half-way between their points.
    Path path(points.front());
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point end = i + 2 == points.size() ? points.back() : mix(points[i], points[i + 1], 0.5F);
        // The quadratic curve written as a cubic one: each control lies two thirds of the way from
        // its end to the inner point.
        path.addCubic(mix(path._points.back(), points[i], 2.F / 3), mix(end, points[i], 2.F / 3), end);
    }
    return path;
}

Path Path::through(const std::vector<Point>& points, float curviness) {
    // A third of the slope at a point, taken from its neighbours; an end point stands in for its
    // missing neighbour. For x of 0, 30 and 60 and a curviness of 1, it is 5 at the first point
    // and 10 at the middle one.
    const auto tangent = [&](std::size_t i) {
        return (points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]) * (curviness / 6);
    };
    Path path(points.at(0));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        path.addCubic(points[i] + tangent(i), points[i + 1] - tangent(i + 1), points[i + 1]);
    }
    return path;
}

Point Path::at(double share) const {
    // Gives the exact end, free of rounding, and handles a path of a single point, which has no
    // piece to search.
    if (share == 1 || _distances.back() == 0) {
        return _points.back();
    }
    const auto distance = static_cast<float>(share * _distances.back());
    // Leaving out the first and last entries keeps `next` on a real piece even for shares outside
    // 0 to 1. With distances 0, 10 and 30, a share of 0.5 is 15, which lies a quarter of the way
    // along the second piece.
    const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin();
    const float piece = _distances[next] - _distances[next - 1];
    return mix(_points[next - 1], _points[next], piece > 0 ? (distance - _distances[next - 1]) / piece : 0);
}

void Path::addCubic(Point firstControl, Point secondControl, Point end) {
    const Point start = _points.back();
    for (int piece = 1; piece <= PIECES_PER_CURVE; ++piece) {
        const float t = static_cast<float>(piece) / PIECES_PER_CURVE;
        const float u = 1 - t;
        const Point point =
            start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) + end * (t * t * t);
        _distances.push_back(_distances.back() + (point - _points.back()).length());
        _points.push_back(point);
    }
}

}  // namespace pellamor
