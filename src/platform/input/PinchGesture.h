#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/input/TouchEvent.h"

#include <map>

namespace pellamor {

struct Pinch {
    float scale = 1;  ///< the factor since the previous event
    Point center;     ///< on the stage
};

/// Recognises two fingers moving apart or together on an object; a notch of the mouse wheel is a whole small pinch.
/// Each event carries a `Pinch`.
class PinchGesture : public EventDispatcher {
public:
    static constexpr EventType BEGAN = "gestureBegan";
    static constexpr EventType CHANGED = "gestureChanged";
    static constexpr EventType ENDED = "gestureEnded";

    /// It works until it or the target is disposed, and begins once a finger has moved `slop` pixels.
    explicit PinchGesture(DisplayObject& target, float slop = 20);

private:
    void onTouch(const TouchEvent& event);
    void onMoved(const Touch& touch);
    void onWheel(const WheelEvent& event);

    const DisplayObject& _target;
    Lifeline _targetAlive;
    float _slop;
    std::map<int, Point> _fingers;
    Point _center;
    bool _pinching = false;
};

}  // namespace pellamor
