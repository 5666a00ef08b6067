#pragma once

#include "platform/display/DisplayObject.h"

namespace pellamor {

/// A rectangle of one colour.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, Color color = WHITE) : _size{width, height}, _color(color) {}

    /// The fill; for an image, the tint.
    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    /// The size before scaling.
    Size unscaledSize() const { return _size; }

    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;

protected:
    Size _size;  // before scaling

private:
    Color _color;
};

}  // namespace pellamor
