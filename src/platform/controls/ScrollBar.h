#pragma once

#include "platform/controls/SkinnedButton.h"

namespace pellamor {

/// How small and how large a scroll bar's thumb may get.
struct ThumbLimits {
    Size min{10, 10};
    Size max{100, 100};
};

/// An upright scroll bar: a thumb on an unseen track as high as the bar. Dragging the thumb, or pressing the track,
/// changes its value and dispatches `Event::CHANGE`. The thumb hides while there is nothing to scroll.
class ScrollBar : public Control {
public:
    explicit ScrollBar(const Ref<SkinnedButton>& thumb, ThumbLimits limits = {});

    float value() const { return _value; }
    /// The value runs from 0 to `maximum`, and `page` is how much is in view. Dispatches nothing.
    void setRange(float value, float maximum, float page);

protected:
    Size naturalSize() const override;
    void onResized() override;

private:
    void onTouch(TouchEvent& event);
    void placeThumb();

    SkinnedButton& _thumb;
    ThumbLimits _limits;
    float _thumbWidth;
    float _value = 0;
    float _maximum = 0;
    float _page = 0;
    float _grip = 0;  // how far down the thumb it is held
};

}  // namespace pellamor
