#pragma once

#include "games/bingo/components/Ball.h"

namespace pellamor::bingo {

/// A ball that appears at once at its start point.
class StaticBall : public Ball {
public:
    using Ball::Ball;

    void reset() override {
        setPosition(positionOf(_startPoint));
        setScale(static_cast<float>(_startPoint.scale));
        setVisible(false);
    }

    void restart() override {
        reset();
        setVisible(true);
    }
};

}  // namespace pellamor::bingo
