/*
 * Keeps an object's place in the display tree and answers questions that depend on it. Changes to
 * position, pivot, scale or rotation only mark the transform stale; it is rebuilt when next read,
 * and the conversions between coordinate spaces multiply these transforms along the parent chain.
 * Touches pass the visibility flags and the mask before the content is tested. Counts of frame
 * listeners are carried up the same chain.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

// Unnamed levels leave no dot: an unnamed root, "menu", an unnamed group and "ok" give "menu.ok".
std::string DisplayObject::path() const {
    const std::string above = _parent ? _parent->path() : "";
    return above.empty() || _name.empty() ? above + _name : above + '.' + _name;
}

const DisplayObject& DisplayObject::base() const {
    return _parent ? _parent->base() : *this;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

Stage* DisplayObject::stage() const {
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(&base()));
}

void DisplayObject::removeFromParent() {
    if (_parent) {
        _parent->removeChild(*this);
    }
}

void DisplayObject::alignPivot(HAlign horizontal, VAlign vertical) {
    const Rect box = localBounds();
    setPivot({box.x + box.width * shareOf(horizontal), box.y + box.height * shareOf(vertical)});
}

// The remainder is taken from the nearest whole turn, not the one below, so three quarters of a
// turn becomes minus a quarter.
float DisplayObject::withinHalfATurn(float rotation) {
    return std::remainder(rotation, TAU);
}

void DisplayObject::setWidth(float width) {
    // Bounds include the current scale, so it is reset before measuring. An object 50 wide at
    // scale 3 that is set to 100 ends at scale 2. One without width stays at scale 1, which avoids
    // dividing by zero.
    setScaleX(1);
    if (const float unscaled = bounds().width; unscaled != 0) {
        setScaleX(width / unscaled);
    }
}

void DisplayObject::setHeight(float height) {
    setScaleY(1);
    if (const float unscaled = bounds().height; unscaled != 0) {
        setScaleY(height / unscaled);
    }
}

void DisplayObject::setSize(Size size) {
    setWidth(size.width);
    setHeight(size.height);
}

void DisplayObject::setAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.F, 1.F);
}

void DisplayObject::setMask(Ref<DisplayObject> mask, bool inverted) {
    _mask = std::move(mask);
    _maskInverted = inverted;
}

Matrix DisplayObject::maskTransform() const {
    if (!_mask) {
        return {};
    }
    return _mask->parent() ? _mask->transformTo(*this) : _mask->transform();
}

void DisplayObject::updateTransform() const {
    const float cos = _rotation == 0 ? 1 : std::cos(_rotation);
    const float sin = _rotation == 0 ? 0 : std::sin(_rotation);
    _transform = {_scale.x * cos, _scale.x * sin, -_scale.y * sin, _scale.y * cos, 0, 0};
    // The translation is still 0 here, so the pivot is only scaled and turned. Subtracting it puts
    // the pivot on the position: position (100, 50), pivot (10, 10) and scale 2 give a translation
    // of (80, 30).
    const Point offset = _position - _transform.map(_pivot);
    _transform.tx = offset.x;
    _transform.ty = offset.y;
    _transformStale = false;
}

Matrix DisplayObject::transformTo(const DisplayObject& space) const {
    // Towards an ancestor nothing has to be inverted, which keeps it exact and works at scale 0 too.
    Matrix upward;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object == &space) {
            return upward;
        }
        upward = object->transform() * upward;
    }
    // The walk ran past the root, so `upward` is now our global transform; the inverse leads from
    // global coordinates down into `space`.
    return space.globalTransform().inverted() * upward;
}

Matrix DisplayObject::globalTransform() const {
    return _parent ? _parent->globalTransform() * transform() : transform();
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return _visible && _touchable && passesMask(local) ? hitContent(local) : nullptr;
}

DisplayObject* DisplayObject::hitContent(Point local) {
    return localBounds().contains(local) ? this : nullptr;
}

bool DisplayObject::passesMask(Point local) const {
    if (!_mask) {
        return true;
    }
    const Matrix toHere = maskTransform();
    // Asking `hitContent` rather than `hitTest` leaves the mask's own visibility, touchability and
    // mask out of it. A mask scaled to 0 cannot be inverted and covers nothing, so it blocks every
    // point, or none when inverted.
    const bool covered = toHere.isInvertible() && _mask->hitContent(toHere.inverted().map(local));
    return covered != _maskInverted;
}

void DisplayObject::onDispose() {
    removeFromParent();
    _mask.reset();
    _filter.reset();
    EventDispatcher::onDispose();
}

void DisplayObject::onListenersChanged() {
    // Only the step between no listener and some counts. A second frame listener on the same
    // object changes nothing, and the count drops when the last one goes.
    if (const bool hears = hasListener(Event::ENTER_FRAME); hears != _hearsFrames) {
        _hearsFrames = hears;
        addFrameListeners(hears ? 1 : -1);
    }
}

void DisplayObject::addFrameListeners(int count) {
    for (DisplayObject* object = this; object; object = object->_parent) {
        object->_frameListeners += count;
    }
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return _parent;
}

}  // namespace pellamor
