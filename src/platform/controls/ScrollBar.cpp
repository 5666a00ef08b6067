/*
 * Turns a value into the place of a thumb, and touches back into a value. A new range and a resize
 * both end in `placeThumb()`, so the thumb follows either. A touch passes its value through
 * `setRange()`, which clamps it, before the change is dispatched, so listeners read the final
 * value.
 */
#include "platform/controls/ScrollBar.h"

#include "platform/input/TouchEvent.h"

#include <algorithm>

namespace pellamor {

namespace {

float within(float length, float shortest, float longest) {
    // The lower limit is applied last and wins if the two conflict.
    return std::max(std::min(length, longest), shortest);
}

}  // namespace

ScrollBar::ScrollBar(const Ref<SkinnedButton>& thumb, ThumbLimits limits)
    : _thumb(addChild(thumb)), _limits(limits),
      _thumbWidth(within(thumb->width(), limits.min.width, limits.max.width)) {
    setName("scroll_bar");
    _thumb.setName("thumb");
    _thumb.setKeepsDownOutside(true);
    _thumb.on(Event::TRIGGERED, this, [](Event& event) { event.stopPropagation(); });
    on(TouchEvent::TOUCH, this, &ScrollBar::onTouch);
    placeThumb();
}

void ScrollBar::setRange(float value, float maximum, float page) {
    _maximum = std::max(maximum, 0.f);
    _value = std::clamp(value, 0.f, _maximum);
    _page = page;
    placeThumb();
}

Size ScrollBar::naturalSize() const {
    return {_thumbWidth, _limits.max.height};
}

void ScrollBar::onResized() {
    placeThumb();
}

void ScrollBar::onTouch(TouchEvent& event) {
    const Touch& touch = event.touch();
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) {
        return;
    }
    event.stopPropagation();  // or the list would take it for a drag of its content
    const float y = touch.locationIn(*this).y;
    if (touch.phase == TouchPhase::Began) {
        // A press on the thumb keeps its hold; one on the bare track brings the thumb's middle
        // under the finger.
        _grip = touch.target == &_thumb ? y - _thumb.y() : _thumb.height() / 2;
    }
    if (const float travel = boxSize().height - _thumb.height(); travel > 0) {
        setRange((y - _grip) / travel * _maximum, _maximum, _page);
        dispatch(Event::CHANGE);
    }
}

void ScrollBar::placeThumb() {
    const bool scrolls = _maximum > 0;
    _thumb.setVisible(scrolls);
    setTouchable(scrolls);
    if (!scrolls) {
        return;
    }
    const float track = boxSize().height;
    // With a track of 200, a page of 100 and a maximum of 300 the thumb is 50 high; a value of 150
    // then puts it at 75.
    const float length = within(track * _page / (_page + _maximum), _limits.min.height, _limits.max.height);
    _thumb.setSize({_thumbWidth, std::min(length, track)});
    _thumb.setY((track - _thumb.height()) * _value / _maximum);
}

}  // namespace pellamor
