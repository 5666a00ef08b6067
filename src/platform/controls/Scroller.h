#pragma once

#include "platform/controls/Control.h"
#include "platform/controls/ListLayout.h"

namespace pellamor {

class ScrollBar;
class TouchEvent;
class WheelEvent;
struct Touch;

/// A window onto content that may be higher than it. It scrolls by dragging, with momentum and springy ends, by the
/// wheel and by its scroll bar. A drag takes the touch away from whatever it began on.
class Scroller : public Control {
public:
    Scroller();

    /// Between the box and the window.
    void setPadding(Padding padding);
    /// Laid over the right edge of the window.
    void setScrollBar(const Ref<ScrollBar>& bar);

    /// How far the content has moved up. It passes its limits only while it is pulled beyond an end.
    float scrollPosition() const { return _position; }
    float maxScrollPosition() const { return _maxPosition; }
    void scrollTo(float position, double seconds = 0);

protected:
    /// Lays the content out for a window of that size, and answers its height.
    virtual float measureContent(Size viewport) = 0;
    /// Tells which band of the content is now in view.
    virtual void showContent(float top, float bottom) = 0;

    Sprite& content() const { return _content; }
    Size viewportSize() const;
    /// Measures and shows the content again.
    void updateContent();

    Size naturalSize() const override { return {}; }
    void onResized() override { updateContent(); }
    void onDispose() override;

private:
    struct Drag {
        int touchId = 0;
        float startY = 0;
        float startPosition = 0;
        float lastPosition = 0;
        float speed = 0;  // in units a second
        bool scrolling = false;
    };

    void onTouch(const TouchEvent& event);
    void onWheel(WheelEvent& event);
    void beginDrag(const Touch& touch);
    void continueDrag(const Touch& touch);
    void endDrag();
    void measureDragSpeed();
    void moveTo(float position);
    void showWindow();
    float withinLimits(float position) const;

    Sprite& _viewport;
    Sprite& _content;
    Ref<ScrollBar> _bar;
    Padding _padding;
    std::optional<Drag> _drag;
    Tween _glide;
    float _glideTarget = 0;
    float _position = 0;
    float _maxPosition = 0;
    bool _showing = false;
    bool _showAgain = false;
};

}  // namespace pellamor
