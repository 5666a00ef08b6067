#pragma once

#include "platform/Owner.h"

#include <vector>

namespace pellamor {

class Sprite;

/// Turns the disc of a bonus wheel to a prize that is chosen beforehand, clicking past its pins on the way.
/// Slot i of the disc lies i slots clockwise from three o'clock, and the pointer stands at the top.
class PrizeWheel : public Owner {
public:
    /// The disc holds a text field for each slot: "prize_0_text" and so on.
    explicit PrizeWheel(Sprite& disc);

    void setPool(std::vector<int> pool);
    /// Takes eleven seconds. A prize that is not in the pool stops one slot before the first.
    void spinTo(int prize, Callback onStopped);

    /// In degrees, whole turns included.
    double wheelRotation() const { return _wheelRotation; }
    void setWheelRotation(double degrees);

private:
    void turnTo(double degrees);
    void ringPins();

    Sprite& _disc;
    std::vector<int> _pool;
    Tween _spin;
    int _pieceAngle = 0;
    double _wheelRotation = 0;
    double _nextPieceAngle = 0;
    int _nextPinSound = 0;
};

}  // namespace pellamor
