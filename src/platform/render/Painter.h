#pragma once

#include "platform/render/Texture.h"

namespace pellamor {

class DisplayObject;

/// What display objects draw with. Coordinates are those of the object being drawn.
class Painter {
public:
    virtual ~Painter() = default;

    /// Draws a child, under its transform, alpha, mask and filter; nothing when it is invisible.
    virtual void paint(DisplayObject& child) = 0;

    virtual void fill(const Rect& area, Color color) = 0;
    /// Stretches the texture over the area.
    virtual void draw(const Texture& texture, const Rect& area, Color tint = WHITE,
                      Smoothing smoothing = Smoothing::Bilinear) = 0;

    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;

    /// From the coordinates of the object being drawn to pixels.
    virtual const Matrix& transform() const = 0;
};

}  // namespace pellamor
