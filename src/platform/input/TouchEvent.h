#pragma once

#include "platform/Geometry.h"
#include "platform/events/Event.h"

#include <optional>

namespace pellamor {

class DisplayObject;

enum class TouchPhase {
    Hover,
    Began,
    Moved,
    Ended,
    /// The touch is over for this target without a release on it: the mouse has hovered away, the app has stopped,
    /// or a list or a gesture has taken the touch over.
    Cancelled,
};

/// A finger or the mouse. From `Began` on it stays with the object it began on.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point position;  ///< on the stage, as are the two below
    Point previous;
    Point start;
    DisplayObject* target = nullptr;

    Point locationIn(const DisplayObject& space) const;
    /// The movement since the last event, in that object's coordinates.
    Point movementIn(const DisplayObject& space) const;
};

/// One change of one touch; bubbles from the touch's target.
class TouchEvent : public Event {
public:
    static constexpr EventType TOUCH = "touch";

    explicit TouchEvent(const Touch& touch) : Event(TOUCH, true), _touch(touch) {}

    const Touch& touch() const { return _touch; }
    TouchPhase phase() const { return _touch.phase; }

    /// The touch when it is on the object or inside it, and in that phase (or, without one, not cancelled).
    const Touch* getTouch(const DisplayObject& object, std::optional<TouchPhase> phase = {}) const;
    /// Whether the touch is still on the object after this event: hovering, or held down.
    bool interactsWith(const DisplayObject& object) const;

private:
    Touch _touch;
};

/// The mouse wheel; bubbles from the object under the mouse.
class WheelEvent : public Event {
public:
    static constexpr EventType WHEEL = "wheel";

    WheelEvent(Point position, float notches) : Event(WHEEL, true), position(position), notches(notches) {}

    Point position;
    float notches;  ///< positive away from the user
};

}  // namespace pellamor
