#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/input/TouchEvent.h"

namespace pellamor {

enum class Swipe { Left, Right, Up, Down };

/// Recognises a quick drag that begins on an object, and dispatches `RECOGNIZED` carrying its `Swipe`.
/// The touch is then taken from whatever it began on, so a swipe across a button does not press it.
class SwipeGesture : public EventDispatcher {
public:
    static constexpr EventType RECOGNIZED = "gestureRecognized";

    /// It works until it or the target is disposed.
    SwipeGesture(const DisplayObject& target, std::vector<Swipe> directions);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

private:
    void onTouch(const TouchEvent& event);

    const DisplayObject& _target;
    Lifeline _targetAlive;
    std::vector<Swipe> _directions;
    std::optional<int> _touchId;
    double _beganAt = 0;
    bool _enabled = true;
};

}  // namespace pellamor
