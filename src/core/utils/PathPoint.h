#pragma once

namespace pellamor {

/// One point of a ball's path, with the ball's scale there.
struct PathPoint {
    double x = 0;
    double y = 0;
    double scale = 0;

    bool operator==(const PathPoint&) const = default;
};

}  // namespace pellamor
