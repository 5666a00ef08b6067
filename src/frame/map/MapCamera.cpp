/*
 * Moves and scales the map sprite for drags, pinches and two buttons. The wanted scale is kept
 * apart from the sprite's own, since a magnify step slides towards it while a pinch applies it at
 * once. The nearest level is tracked with it, so the buttons step on from wherever a pinch ended.
 * Both ways limit the position with covering, which reckons with the wanted scale, so that has to
 * be set first.
 */
#include "frame/map/MapCamera.h"

#include "platform/input/Input.h"
#include "platform/input/PinchGesture.h"
#include "scenes/display/BaseButton.h"

#include <algorithm>
#include <cmath>

namespace pellamor {
namespace {

constexpr int LAST_LEVEL = static_cast<int>(MapCamera::SCALES_AVAILABLE.size()) - 1;
constexpr double ZOOM_SECONDS = 0.5;
constexpr float PINCH_SLOP = 100;
/// How far a touch may move and still be a tap on whatever it began on.
constexpr float TAP_SLOP = 12;

}  // namespace

MapCamera::MapCamera(Parts parts, Size viewport, Callback onDragged)
    : _parts(parts), _viewport(viewport), _onDragged(std::move(onDragged)) {
    _parts.plusMagnify.on(Event::TRIGGERED, this, [this] { magnify(1); });
    _parts.minusMagnify.on(Event::TRIGGERED, this, [this] { magnify(-1); });
    applyScale();
}

void MapCamera::setDraggable(bool draggable) {
    _dragId.reset();
    if (draggable) {
        _parts.map.on(TouchEvent::TOUCH, this, &MapCamera::onTouch);
    } else {
        _parts.map.off(TouchEvent::TOUCH, this);
    }
}

void MapCamera::setPinchable(bool pinchable) {
    // The gesture exists only while pinching is on, and isPinchable goes by just that.
    _zoomGesture = pinchable ? make<PinchGesture>(_parts.map, PINCH_SLOP) : nullptr;
    if (_zoomGesture) {
        _zoomGesture->on(PinchGesture::BEGAN, this, &MapCamera::onPinch);
        _zoomGesture->on(PinchGesture::CHANGED, this, &MapCamera::onPinch);
    }
}

void MapCamera::moveTo(Point position, double seconds) {
    _motion.cancel();
    _motion = tween(_parts.map, seconds).position(position).scale(static_cast<float>(_mapScale)).ease(Ease::Out);
}

int MapCamera::closestIndex(double scale) {
    const auto distance = [scale](double level) { return std::abs(level - scale); };
    return static_cast<int>(std::ranges::min_element(SCALES_AVAILABLE, {}, distance) - SCALES_AVAILABLE.begin());
}

void MapCamera::onTouch(const TouchEvent& event) {
    const Touch touch = event.touch();
    if (touch.phase == TouchPhase::Began && !_dragId) {
        _dragId = touch.id;
    }
    // An empty id equals no touch, so a move without a drag ends here, as does that of a second
    // finger.
    if (touch.id != _dragId || touch.phase == TouchPhase::Began) {
        return;
    }
    if (touch.phase != TouchPhase::Moved) {
        _dragId.reset();
        return;
    }

    Sprite& map = _parts.map;
    callIfSet(_onDragged);
    const Point moved = map.position() + touch.movementIn(*map.parent());
    // Zero bounds the left and top, covering the right and bottom: a picture 2000 wide is 1140 at
    // scale 0.57, so in a viewport of 760 its x stays between -380 and 0.
    map.setPosition(covering({std::min(moved.x, 0.0F), std::min(moved.y, 0.0F)}));

    // A button travels with the finger, so it would take the end of the drag for a tap.
    if (touch.target != &map && (touch.position - touch.start).length() > TAP_SLOP) {
        Input::instance().takeOver(touch.id, &map);
        // Set after the takeover, so the drag goes on even if the change of target made onTouch
        // drop the id.
        _dragId = touch.id;
    }
}

void MapCamera::onPinch(const Event& event) {
    const double increment = event.data<Pinch>().scale - 1;
    // The pinch is added, not multiplied: 1.1 on a map at 0.75 gives 0.85, whose nearest level is
    // still 0.75, so plus then leads to 1.0.
    _mapScale = std::clamp(_parts.map.scaleX() + increment, SCALES_AVAILABLE.front(), SCALES_AVAILABLE.back());
    _mapScaleIndex = closestIndex(_mapScale);
    applyScale();
}

void MapCamera::magnify(int steps) {
    _mapScaleIndex = std::clamp(_mapScaleIndex + steps, 0, LAST_LEVEL);
    _mapScale = SCALES_AVAILABLE.at(_mapScaleIndex);
    moveTo(covering(_parts.map.position()), ZOOM_SECONDS);
    updateButtons();
}

void MapCamera::applyScale() {
    // A slide that is still running would go on writing its own scale and position over these.
    _motion.cancel();
    _parts.map.setScale(static_cast<float>(_mapScale));
    _parts.map.setPosition(covering(_parts.map.position()));
    updateButtons();
}

Point MapCamera::covering(Point position) const {
    const auto scale = static_cast<float>(_mapScale);
    return {std::max(position.x, _viewport.width - _parts.background.width() * scale),
            std::max(position.y, _viewport.height - _parts.background.height() * scale)};
}

void MapCamera::updateButtons() {
    _parts.minusMagnify.setEnabled(_mapScaleIndex > 0);
    _parts.plusMagnify.setEnabled(_mapScaleIndex < LAST_LEVEL);
}

}  // namespace pellamor
