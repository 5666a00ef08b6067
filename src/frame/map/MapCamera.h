#pragma once

#include "platform/display/Sprite.h"

#include <array>
#include <optional>

namespace pellamor {

class BaseButton;
class PinchGesture;
class TouchEvent;

/// Drags and zooms a picture so that it keeps covering a viewport at its parent's origin.
class MapCamera : public Owner {
public:
    /// The levels of the two magnify buttons. A pinch stays between the first and the last.
    static constexpr std::array SCALES_AVAILABLE{0.57, 0.75, 1.0, 1.25, 1.5};

    struct Parts {
        Sprite& map;
        DisplayObject& background;  ///< inside the map; its size is the picture's
        BaseButton& plusMagnify;
        BaseButton& minusMagnify;
    };

    /// Starts at the widest level, with neither dragging nor pinching. `onDragged` hears of every movement of a drag.
    MapCamera(Parts parts, Size viewport, Callback onDragged);

    void setDraggable(bool draggable);
    bool isPinchable() const { return _zoomGesture != nullptr; }
    void setPinchable(bool pinchable);

    /// Slides there, whether or not the picture then covers the viewport.
    void moveTo(Point position, double seconds);

    /// The nearest level; of two, the lower.
    static int closestIndex(double scale);

private:
    void onTouch(const TouchEvent& event);
    void onPinch(const Event& event);
    void magnify(int steps);
    void applyScale();
    /// The position, moved as far as the picture needs to reach the viewport's right and bottom edges.
    Point covering(Point position) const;
    void updateButtons();

    Parts _parts;
    Size _viewport;
    Callback _onDragged;
    Ref<PinchGesture> _zoomGesture;
    Tween _motion;
    std::optional<int> _dragId;
    double _mapScale = SCALES_AVAILABLE.front();
    int _mapScaleIndex = 0;
};

}  // namespace pellamor
