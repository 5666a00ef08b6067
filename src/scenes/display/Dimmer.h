#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class Quad;

/// A sheet of one colour that takes every touch on it, also in the rounded holes that can be cut out of it.
class Dimmer : public Sprite {
public:
    Dimmer(Size size, Color color);

    /// These resize the sheet and leave the holes as they are.
    void setWidth(float width) override;
    void setHeight(float height) override;

    void cutHole(const Rect& area);
    void clearHoles();
    std::vector<Rect> holes() const;

protected:
    DisplayObject* hitContent(Point local) override;

private:
    Sprite* _maskedLayer = nullptr;
    Quad* _sheet = nullptr;
    Ref<Sprite> _holes;  // none until the first is cut: a sheet without a mask is cheaper to draw
};

}  // namespace pellamor
