#pragma once

#include "platform/render/Blending.h"
#include "platform/render/Texture.h"

#include <span>

namespace pellamor {

class DisplayObject;

/// A corner of a freely shaped quad.
struct Vertex {
    Point position;
    Point texCoords;  ///< from 0 to 1 across the texture's `content()`
    Color color = WHITE;
    float alpha = 1;
};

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
    /// Four vertices to a quad: top left, top right, bottom left, bottom right. Without a texture, plain colour.
    virtual void drawQuads(const Texture& texture, std::span<const Vertex> vertices, Smoothing smoothing,
                           Blending blending) = 0;

    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;

    /// From the coordinates of the object being drawn to pixels.
    virtual const Matrix& transform() const = 0;
};

}  // namespace pellamor
