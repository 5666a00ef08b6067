#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

/// A filled pill: a rectangle with round ends. It is never narrower than it is high, when it is a circle.
class Oblong : public Sprite {
public:
    Oblong(float width, float height, Color color);

    Color color() const { return _color; }

    /// These lay the shapes out again; the shapes keep the height they were drawn with.
    void setWidth(float width) override;
    void setHeight(float height) override;
    void refresh();

private:
    Size _size;
    Color _color;
    DisplayObject* _middle = nullptr;
    DisplayObject* _rightEnd = nullptr;
};

}  // namespace pellamor
