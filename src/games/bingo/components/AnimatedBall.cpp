/*
 * Chains one short tween per path point into a single flight, which `reset` cancels before it
 * moves the ball back.
 */
#include "games/bingo/components/AnimatedBall.h"

namespace pellamor::bingo {
namespace {

constexpr double SECONDS_PER_POINT = 0.06;

}  // namespace

void AnimatedBall::reset() {
    _flight.cancel();
    setPosition(positionOf(_startPoint));
}

void AnimatedBall::animate() {
    for (int leg = 0; leg < _target; ++leg) {
        const PathPoint& point = _coordinates.at(leg);
        // The first leg creates the tween; later ones queue behind it.
        if (leg == 0) {
            _flight = tween(*this, SECONDS_PER_POINT);
        } else {
            _flight.andThen(SECONDS_PER_POINT);
        }
        _flight.position(positionOf(point)).scale(static_cast<float>(point.scale));
    }
}

}  // namespace pellamor::bingo
