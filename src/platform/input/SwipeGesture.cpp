/*
 * Turns touch events into swipes. A touch that begins on the target is remembered with its time;
 * later events of that touch leave it waiting, drop it, or settle it once it has gone far enough.
 * An empty touch id means that nothing is being followed.
 */
#include "platform/input/SwipeGesture.h"

#include "platform/Runtime.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

constexpr float MIN_DISTANCE = 60;
/// Generous, because a mouse is slower off the mark than a finger.
constexpr double MAX_SECONDS = 1;

Swipe directionOf(Point offset) {
    // Equal offsets count as horizontal: (-70, 70) is Left.
    if (std::abs(offset.x) >= std::abs(offset.y)) {
        return offset.x < 0 ? Swipe::Left : Swipe::Right;
    }
    return offset.y < 0 ? Swipe::Up : Swipe::Down;
}

}  // namespace

SwipeGesture::SwipeGesture(const DisplayObject& target, std::vector<Swipe> directions)
    : _target(target), _targetAlive(target.lifeline()), _directions(std::move(directions)) {
    Input::instance().on(TouchEvent::TOUCH, this, &SwipeGesture::onTouch);
}

void SwipeGesture::setEnabled(bool enabled) {
    _enabled = enabled;
    // A drag under way is forgotten, so enabling again before it ends does not resume it.
    if (!enabled) {
        _touchId.reset();
    }
}

void SwipeGesture::onTouch(const TouchEvent& event) {
    if (!_enabled || !_targetAlive.isAlive()) {
        return;
    }
    const Touch& touch = event.touch();
    const double now = Runtime::current().elapsed();
    if (event.getTouch(_target, TouchPhase::Began)) {
        _touchId = touch.id;
        _beganAt = now;
        return;
    }
    if (touch.id != _touchId) {
        return;
    }
    const Point offset = touch.position - touch.start;
    if (!event.getTouch(_target, TouchPhase::Moved) || now - _beganAt > MAX_SECONDS) {
        _touchId.reset();
    } else if (offset.length() >= MIN_DISTANCE) {
        // Cleared before the direction is checked, so a long enough drag in an unlisted direction
        // uses the touch up.
        _touchId.reset();
        if (const Swipe swipe = directionOf(offset); std::ranges::count(_directions, swipe) > 0) {
            Input::instance().takeOver(touch.id, nullptr);
            dispatch(RECOGNIZED, swipe);
        }
    }
}

}  // namespace pellamor
