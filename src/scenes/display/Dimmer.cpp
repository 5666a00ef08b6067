/*
 * Stretches a quad of one by one to the size asked for and masks it with a sprite that collects
 * the holes. Touches are tested against the quad alone, not the mask.
 */
#include "scenes/display/Dimmer.h"

#include "platform/display/Shapes.h"

namespace pellamor {

// With a quad of one by one, the scale is the size in points.
Dimmer::Dimmer(Size size, Color color) : _maskedLayer(&add<Sprite>()), _sheet(&_maskedLayer->add<Quad>(1, 1, color)) {
    _sheet->setScaleX(size.width);
    _sheet->setScaleY(size.height);
}

void Dimmer::setWidth(float width) {
    _sheet->setScaleX(width);
}

void Dimmer::setHeight(float height) {
    _sheet->setScaleY(height);
}

void Dimmer::cutHole(const Rect& area) {
    if (area.isEmpty()) {
        return;
    }
    if (!_holes) {
        _holes = make<Sprite>();
        _maskedLayer->setMask(_holes, true);
    }
    _holes->add<RoundedRect>(area.width, area.height).setPosition(area.topLeft());
}

void Dimmer::clearHoles() {
    // The mask is detached before our reference to it is dropped.
    _maskedLayer->setMask(nullptr);
    _holes.reset();
}

std::vector<Rect> Dimmer::holes() const {
    std::vector<Rect> areas;
    if (_holes) {
        for (const auto& hole : _holes->children()) {
            areas.push_back(hole->bounds());
        }
    }
    return areas;
}

DisplayObject* Dimmer::hitContent(Point local) {
    return _sheet->bounds().contains(local) ? this : nullptr;
}

}  // namespace pellamor
