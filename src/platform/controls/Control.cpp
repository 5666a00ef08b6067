/*
 * Gives a container a box that starts at its origin, each side either set or taken from the
 * natural size. Bounds come from `box()` alone, while a touch is offered to the children before
 * the box.
 */
#include "platform/controls/Control.h"

#include <algorithm>

namespace pellamor {

namespace {

constexpr float MAX_SIDE = 1e6f;

}  // namespace

Size Control::boxSize() const {
    const Size natural = _width && _height ? Size() : naturalSize();
    return {_width.value_or(natural.width), _height.value_or(natural.height)};
}

void Control::setWidth(float width) {
    resize(_width, width);
}

void Control::setHeight(float height) {
    resize(_height, height);
}

void Control::resize(std::optional<float>& side, float length) {
    // Zero, negative lengths and NaN all unset the side.
    const auto wanted = length > 0 ? std::optional(std::min(length, MAX_SIDE)) : std::nullopt;
    if (side != wanted) {
        side = wanted;
        onResized();
    }
}

Rect Control::boundsUnder(const Matrix& transform) const {
    return transform.map(box());
}

Size Control::naturalSize() const {
    // Not the override in this class, which would ask for the natural size again without end.
    const Rect children = Sprite::boundsUnder({});
    // Measured from the origin: children that reach from -10 to 50 give 50.
    return {std::max(children.right(), 0.f), std::max(children.bottom(), 0.f)};
}

Rect Control::box() const {
    const Size size = boxSize();
    return {0, 0, size.width, size.height};
}

DisplayObject* Control::hitContent(Point local) {
    DisplayObject* child = Sprite::hitContent(local);
    return child ? child : hitBox(local);
}

DisplayObject* Control::hitBox(Point local) {
    return box().contains(local) ? this : nullptr;
}

}  // namespace pellamor
