/*
 * Sits at the top of the display list, turns juggler time into frame events and converts between
 * window pixels and stage units.
 */
#include "platform/display/Stage.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace pellamor {

Stage::Stage() {
    juggler().add(*this);
}

Stage& Stage::instance() {
    return service<Stage>();
}

void Stage::setStageSize(int width, int height) {
    // Never below 1, as the conversions divide by the stage size.
    _stageWidth = std::max(width, 1);
    _stageHeight = std::max(height, 1);
}

Point Stage::windowToStage(Point pixel) const {
    if (_viewport.isEmpty()) {
        return {};
    }
    const Point inside = pixel - _viewport.topLeft();
    // In a viewport 2528 wide at x 100, pixel 1364 falls on 1264 * 1264 / 2528 = 632.
    return {inside.x * stageSize().width / _viewport.width, inside.y * stageSize().height / _viewport.height};
}

Point Stage::stageToWindow(Point point) const {
    return _viewport.topLeft() +
           Point{point.x * _viewport.width / stageSize().width, point.y * _viewport.height / stageSize().height};
}

void Stage::broadcast(Event& event) {
    // Taken out of the member, so a broadcast made by a listener gets a list of its own.
    auto audience = std::exchange(_spareAudience, {});
    collectListening(*this, event.type(), audience);
    for (const auto& object : audience) {
        // An earlier listener may have removed the object; its reference keeps it alive, but it is
        // not told.
        if (contains(*object)) {
            object->dispatch(event);
        }
    }
    audience.clear();
    _spareAudience = std::move(audience);
}

void Stage::advanceTime(double seconds) {
    Event frame(Event::ENTER_FRAME, false, seconds);
    broadcast(frame);
}

DisplayObject* Stage::hitContent(Point local) {
    if (!Rect{0, 0, stageSize().width, stageSize().height}.contains(local)) {
        return nullptr;
    }
    DisplayObject* hit = Sprite::hitContent(local);
    return hit ? hit : this;
}

}  // namespace pellamor
