#include "scenes/display/Dimmer.h"

#include "platform/display/Shapes.h"

namespace pellamor {

namespace {

constexpr float HOLE_RADIUS = 28;
/// The edge of a hole fades from the sheet to clear over this much of it, in as many rings: a hard edge would cut a
/// piece out of whatever line it crosses.
constexpr float FEATHER = 18;
constexpr int FEATHER_RINGS = 9;

}  // namespace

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
    // Each ring clears its share of what the rings outside it have left.
    auto& hole = _holes->add<Sprite>();
    const float feather = std::min(FEATHER, std::min(area.width, area.height) / 4);
    const float radius = std::min({HOLE_RADIUS, area.width / 2, area.height / 2});
    for (int ring = 0; ring < FEATHER_RINGS; ++ring) {
        const float inset = feather * static_cast<float>(ring) / FEATHER_RINGS;
        const Rect part = area.inflated(-inset);
        auto& shape = hole.add<RoundedRect>(part.width, part.height, std::max(radius - inset, radius / 3));
        shape.setPosition(part.topLeft());
        shape.setAlpha(1.0F / static_cast<float>(FEATHER_RINGS - ring));
    }
}

void Dimmer::clearHoles() {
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
