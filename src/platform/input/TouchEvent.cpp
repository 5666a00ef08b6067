/*
 * Converts a touch into an object's own coordinates, and tells whether it concerns an object,
 * judged by the touch's target and not by its position.
 */
#include "platform/input/TouchEvent.h"

#include "platform/display/DisplayObject.h"

namespace pellamor {

Point Touch::locationIn(const DisplayObject& space) const {
    return space.globalToLocal(position);
}

Point Touch::movementIn(const DisplayObject& space) const {
    // Subtracting after the conversion lets the object's scale and rotation count.
    return space.globalToLocal(position) - space.globalToLocal(previous);
}

const Touch* TouchEvent::getTouch(const DisplayObject& object, std::optional<TouchPhase> phase) const {
    const bool inPhase = phase ? _touch.phase == *phase : _touch.phase != TouchPhase::Cancelled;
    return inPhase && _touch.target && _touch.target->isWithin(object) ? &_touch : nullptr;
}

bool TouchEvent::interactsWith(const DisplayObject& object) const {
    return getTouch(object) && _touch.phase != TouchPhase::Ended;
}

}  // namespace pellamor
