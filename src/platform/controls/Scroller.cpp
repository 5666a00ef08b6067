#include "platform/controls/Scroller.h"

#include "platform/Runtime.h"
#include "platform/controls/ScrollBar.h"
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

/// A press that moves less than this, in stage units, is still a tap.
constexpr float DRAG_THRESHOLD = 8;
/// The share of a drag that the content follows beyond its ends.
constexpr float ELASTICITY = 0.33f;
constexpr double SPRING_BACK_SECONDS = 0.3;

/// The weight of the latest frame in the speed of a drag.
constexpr float SPEED_SMOOTHING = 0.4f;
constexpr float MIN_FLING_SPEED = 60;
constexpr float MAX_FLING_SPEED = 4000;
constexpr float FLING_SECONDS = 0.9f;
/// A cubic ease-out sets off at three times its mean speed.
constexpr float EASE_START_SPEED = 3;

constexpr float WHEEL_STEP = 60;
constexpr double WHEEL_SECONDS = 0.2;

}  // namespace

Scroller::Scroller() : _viewport(add<Sprite>()), _content(_viewport.add<Sprite>()) {
    on(TouchEvent::TOUCH, this, &Scroller::onTouch);
    on(WheelEvent::WHEEL, this, &Scroller::onWheel);
    on(Event::REMOVED_FROM_STAGE, this, &Scroller::endDrag);
}

void Scroller::setPadding(Padding padding) {
    _padding = padding;
    updateContent();
}

void Scroller::setScrollBar(const Ref<ScrollBar>& bar) {
    if (_bar) {
        _bar->dispose();
    }
    _bar = bar;
    if (_bar) {
        addChild(_bar).on(Event::CHANGE, this, [this] { scrollTo(_bar->value()); });
    }
    updateContent();
}

Size Scroller::viewportSize() const {
    const Size size = boxSize();
    return {std::max(size.width - _padding.left - _padding.right, 0.f),
            std::max(size.height - _padding.top - _padding.bottom, 0.f)};
}

void Scroller::updateContent() {
    if (isDisposed()) {
        return;
    }
    const Size window = viewportSize();
    _viewport.setPosition({_padding.left, _padding.top});
    _viewport.setClipRect(Rect{0, 0, window.width, window.height});
    if (_bar) {
        _bar->setHeight(window.height);
        _bar->setPosition({_padding.left + window.width - _bar->width(), _padding.top});
    }
    _maxPosition = std::max(measureContent(window) - window.height, 0.f);
    if (_glideTarget > _maxPosition) {
        _glide.cancel();
    }
    moveTo(withinLimits(_position));
}

void Scroller::scrollTo(float position, double seconds) {
    _glide.cancel();
    _glideTarget = withinLimits(position);
    if (seconds <= 0 || _glideTarget == _position) {
        moveTo(_glideTarget);
        return;
    }
    _glide = tween(seconds).ease(Ease::Out).value(_position, _glideTarget,
                                                  [this](double value) { moveTo(static_cast<float>(value)); });
}

float Scroller::withinLimits(float position) const {
    return position > 0 ? std::min(position, _maxPosition) : 0;
}

void Scroller::moveTo(float position) {
    _position = position;
    _content.setY(-position);
    if (_bar) {
        _bar->setRange(position, _maxPosition, viewportSize().height);
    }
    showWindow();
}

void Scroller::showWindow() {
    // What is being shown may tell listeners that change the content or scroll it: that waits for its turn.
    _showAgain = true;
    if (std::exchange(_showing, true)) {
        return;
    }
    while (std::exchange(_showAgain, false) && !isDisposed()) {
        runLogged("scrolling", [this] { showContent(_position, _position + viewportSize().height); });
    }
    _showing = false;
}

void Scroller::onTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase == TouchPhase::Began && (!_drag || _drag->touchId == touch.id)) {
        beginDrag(touch);
    } else if (!_drag || _drag->touchId != touch.id) {
        return;
    } else if (touch.phase == TouchPhase::Moved) {
        continueDrag(touch);
    } else if (!_drag->scrolling || touch.target == this) {
        // The cancellation that our own taking over sends to a row bubbles up here as well, and ends nothing.
        endDrag();
    }
}

void Scroller::beginDrag(const Touch& touch) {
    const bool wasRushing = _glide.isActive() && std::abs(_glideTarget - _position) > WHEEL_STEP;
    _glide.cancel();
    _drag = Drag{touch.id, touch.locationIn(*this).y, _position, _position};
    on(Event::ENTER_FRAME, this, &Scroller::measureDragSpeed);
    if (wasRushing) {
        // This press is meant to stop the list, not to pick whatever was passing.
        _drag->scrolling = true;
        Input::instance().takeOver(touch.id, this);
    }
}

void Scroller::continueDrag(const Touch& touch) {
    const float wanted = _drag->startPosition + _drag->startY - touch.locationIn(*this).y;
    if (!_drag->scrolling) {
        if (_maxPosition == 0 || std::abs(touch.position.y - touch.start.y) < DRAG_THRESHOLD) {
            return;
        }
        _drag->scrolling = true;
        Input::instance().takeOver(touch.id, this);
    }
    const float allowed = withinLimits(wanted);
    moveTo(allowed + (wanted - allowed) * ELASTICITY);
}

void Scroller::measureDragSpeed() {
    const float speed = (_position - std::exchange(_drag->lastPosition, _position)) / static_cast<float>(Runtime::STEP);
    _drag->speed += (speed - _drag->speed) * SPEED_SMOOTHING;
}

void Scroller::endDrag() {
    if (!_drag) {
        return;
    }
    const float speed = std::clamp(_drag->speed, -MAX_FLING_SPEED, MAX_FLING_SPEED);
    _drag.reset();
    off(Event::ENTER_FRAME, this, &Scroller::measureDragSpeed);

    if (_position != withinLimits(_position)) {
        scrollTo(_position, SPRING_BACK_SECONDS);
    } else if (std::abs(speed) >= MIN_FLING_SPEED) {
        // Cut short by an end, a fling still sets off at the speed of the hand.
        const float target = withinLimits(_position + speed * FLING_SECONDS / EASE_START_SPEED);
        scrollTo(target, (target - _position) * EASE_START_SPEED / speed);
    }
}

void Scroller::onWheel(WheelEvent& event) {
    if (_maxPosition > 0 && !_drag) {
        event.stopPropagation();
        scrollTo((_glide.isActive() ? _glideTarget : _position) - event.notches * WHEEL_STEP, WHEEL_SECONDS);
    }
}

void Scroller::onDispose() {
    _drag.reset();
    _bar.reset();
    Control::onDispose();
}

}  // namespace pellamor
