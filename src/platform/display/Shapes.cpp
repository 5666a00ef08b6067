/*
 * Draws a rounded rectangle as a stack of horizontal bands, with a rim about a pixel wide that
 * fades to nothing for smooth edges. Rungs are computed down the left side and mirrored to the
 * right; each neighbouring pair bounds one solid band and two fades. Touches are tested against
 * the exact outline, without the rim.
 */
#include "platform/display/Shapes.h"

#include "platform/render/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pellamor {

namespace {

constexpr int MAX_CORNER_STEPS = 24;

/// One level of the outline, on the left side; the right side mirrors it.
struct Rung {
    Point solid;
    Point clear;  // a pixel further out, where the edge has faded away
};

}  // namespace

// The radius stays between 0 and half the shorter side: a 100 by 20 box asked for 16 gets 10.
RoundedRect::RoundedRect(float width, float height, float radius, Color color)
    : Quad(width, height, color), _radius(std::max(0.0f, std::min({radius, width / 2, height / 2}))) {}

void RoundedRect::render(Painter& painter) {
    const Matrix& toPixels = painter.transform();
    const Point scale{std::hypot(toPixels.a, toPixels.b), std::hypot(toPixels.c, toPixels.d)};
    // Written as a negation so that NaN is turned away too; a zero scale would be a divisor below.
    if (!(_size.width * scale.x > 0 && _size.height * scale.y > 0)) {
        return;
    }
    const Point halfPixel{std::min(0.5f / scale.x, _size.width / 2), std::min(0.5f / scale.y, _size.height / 2)};
    // At least 2, as rungAt divides by it. A radius of 16 at scale 1 gives 2 + 1.5 * 4 = 8.
    const int steps =
        static_cast<int>(std::min<float>(MAX_CORNER_STEPS, 2 + 1.5f * std::sqrt(_radius * std::max(scale.x, scale.y))));

    // Down the left side: round the upper corner, then round the lower one.
    const auto rungAt = [&](int index) {
        // Index steps ends the upper corner and steps + 1 starts the lower one, both at 90
        // degrees, so the band between them is the straight side.
        const bool lower = index > steps;
        const float angle = static_cast<float>(lower ? index - 1 : index) / static_cast<float>(steps) * PI / 2;
        const Point outward{-std::sin(angle), -std::cos(angle)};
        const Point edge = Point{_radius, lower ? _size.height - _radius : _radius} + outward * _radius;
        const Point fringe{outward.x * halfPixel.x, outward.y * halfPixel.y};
        return Rung{edge - fringe, edge + fringe};
    };
    const auto mirrored = [&](const Rung& rung) {
        return Rung{{_size.width - rung.solid.x, rung.solid.y}, {_size.width - rung.clear.x, rung.clear.y}};
    };
    const auto band = [&](Point a, Point b, Point c, Point d, float farAlpha) {
        const std::array<Vertex, 4> quad{
            {{a, {}, color()}, {b, {}, color()}, {c, {}, color(), farAlpha}, {d, {}, color(), farAlpha}}};
        painter.drawQuads({}, quad, Smoothing::None, {});
    };
    const auto fade = [&](const Rung& from, const Rung& to) { band(from.solid, to.solid, from.clear, to.clear, 0); };

    Rung upper = rungAt(0);
    fade(upper, mirrored(upper));
    for (int index = 1; index < 2 * (steps + 1); ++index) {
        const Rung lower = rungAt(index);
        band(upper.solid, mirrored(upper).solid, lower.solid, mirrored(lower).solid, 1);
        fade(upper, lower);
        fade(mirrored(upper), mirrored(lower));
        upper = lower;
    }
    fade(upper, mirrored(upper));
}

DisplayObject* RoundedRect::hitContent(Point local) {
    // The nearest point of the box inset by the radius. In a 100 by 60 box of radius 16, a touch
    // at (2, 2) is measured from (16, 16), about 19.8 away, and misses; (50, 2) is 14 from (50,
    // 16) and hits.
    const Point nearestCentre{std::max(_radius, std::min(local.x, _size.width - _radius)),
                              std::max(_radius, std::min(local.y, _size.height - _radius))};
    return (local - nearestCentre).length() <= _radius ? Quad::hitContent(local) : nullptr;
}

}  // namespace pellamor
