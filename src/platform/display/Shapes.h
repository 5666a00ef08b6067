#pragma once

#include "platform/display/Quad.h"

namespace pellamor {

/// A filled rectangle with round corners and smooth edges.
class RoundedRect : public Quad {
public:
    /// The corners of a rectangle that is not told otherwise.
    static constexpr float DEFAULT_RADIUS = 16;

    RoundedRect(float width, float height, float radius = DEFAULT_RADIUS, Color color = WHITE);

    void render(Painter& painter) override;

protected:
    DisplayObject* hitContent(Point local) override;

private:
    float _radius;
};

/// A filled circle; like every shape, it starts at the top left corner of its box.
class Circle : public RoundedRect {
public:
    explicit Circle(float radius, Color color = WHITE) : RoundedRect(2 * radius, 2 * radius, radius, color) {}
};

}  // namespace pellamor
