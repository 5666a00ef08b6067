#pragma once

#include "games/bingo/components/Ball.h"

namespace pellamor::bingo {

/// A ball that flies along a path and rests where it stops.
class AnimatedBall : public Ball {
public:
    using Ball::Ball;

    /// How many of the path's points the flight passes through.
    void setTarget(int target) { _target = target; }
    void setCoordinates(std::vector<PathPoint> path) { _coordinates = std::move(path); }
    bool isAnimating() const { return _flight.isActive(); }

    /// The scale stays as the last flight left it.
    void reset() override;
    void restart() override { reset(); }
    void animate() override;
    void pause() override { _flight.pause(); }
    void unpause() override { _flight.resume(); }

private:
    int _target = 0;
    std::vector<PathPoint> _coordinates;
    Tween _flight;
};

}  // namespace pellamor::bingo
