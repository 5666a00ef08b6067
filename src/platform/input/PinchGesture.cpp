/*
 * Turns two fingers on a target, or the wheel over it, into BEGAN, CHANGED and ENDED events. It
 * follows touches as an onlooker on Input, so it goes on hearing the fingers after it has taken
 * them from their targets.
 */
#include "platform/input/PinchGesture.h"

#include "platform/display/Stage.h"
#include "platform/input/Input.h"

#include <cmath>

namespace pellamor {

namespace {

// Two notches scale by 1.08 * 1.08 = 1.1664, and one notch back by about 0.926.
constexpr float SCALE_PER_NOTCH = 1.08F;

}  // namespace

PinchGesture::PinchGesture(DisplayObject& target, float slop)
    : _target(target), _targetAlive(target.lifeline()), _slop(slop) {
    Input::instance().on(TouchEvent::TOUCH, this, &PinchGesture::onTouch);
    target.on(WheelEvent::WHEEL, this, &PinchGesture::onWheel);
}

void PinchGesture::onTouch(const TouchEvent& event) {
    if (!_targetAlive.isAlive()) {
        return;
    }
    const Touch& touch = event.touch();
    if (event.getTouch(_target, TouchPhase::Began) && _fingers.size() < 2) {
        _fingers[touch.id] = touch.position;
    } else if (touch.phase == TouchPhase::Moved && _fingers.contains(touch.id)) {
        onMoved(touch);
    } else if (_fingers.erase(touch.id) > 0 && std::exchange(_pinching, false)) {
        dispatch(ENDED, Pinch{1, _center});
    }
}

void PinchGesture::onMoved(const Touch& touch) {
    // With one finger, first and last are the same entry and the spread is 0, which would also be
    // no divisor for the ratio.
    const auto spread = [this] { return (_fingers.begin()->second - _fingers.rbegin()->second).length(); };
    const float before = spread();
    _fingers[touch.id] = touch.position;
    if (before == 0) {
        return;  // one finger alone
    }
    _center = (_fingers.begin()->second + _fingers.rbegin()->second) * 0.5F;
    // Relative to the last move, not to the start: a spread going from 100 to 110 gives 1.1, so
    // listeners multiply the scales.
    const Pinch pinch{spread() / before, _center};
    if (_pinching) {
        dispatch(CHANGED, pinch);
    } else if ((touch.position - touch.start).length() * Stage::instance().contentScale() >= _slop) {
        _pinching = true;
        // Taking a touch over runs the target's cancel handlers, which may change _fingers, so the
        // loop walks a copy.
        for (const auto& [id, position] : std::map(_fingers)) {
            Input::instance().takeOver(id, nullptr);
        }
        dispatch(BEGAN, Pinch{1, _center});
    }
}

void PinchGesture::onWheel(const WheelEvent& event) {
    // The wheel has no end of its own, so each event makes a whole pinch.
    dispatch(BEGAN, Pinch{1, event.position});
    dispatch(CHANGED, Pinch{std::pow(SCALE_PER_NOTCH, event.notches), event.position});
    dispatch(ENDED, Pinch{1, event.position});
}

}  // namespace pellamor
