/*
 * Does the arithmetic of points, upright rectangles and affine transforms. Rectangles are kept as
 * a corner and a size, so unions and intersections find the edges first and subtract back.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

float Point::length() const {
    return std::hypot(x, y);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

// An empty rectangle still counts by its position: {10, 10, 5, 5} united with {0, 0, 0, 0} gives
// {0, 0, 15, 15}.
Rect Rect::united(const Rect& other) const {
    const float left = std::min(x, other.x);
    const float top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles apart give a negative size here: x 0 to 10 against 20 to 30 gives left 20, width
    // -10.
    return common.isEmpty() ? Rect{left, top, 0, 0} : common;
}

Rect fitInside(Size content, const Rect& frame) {
    if (content.width <= 0 || content.height <= 0) {
        return frame;
    }
    // The tighter side decides: 200 by 100 in a frame of 100 by 100 takes min(0.5, 1) and becomes
    // 100 by 50.
    const float factor = std::min(frame.width / content.width, frame.height / content.height);
    const Size fitted{content.width * factor, content.height * factor};
    const Point center = frame.center();
    return {center.x - fitted.width / 2, center.y - fitted.height / 2, fitted.width, fitted.height};
}

Rect Matrix::map(const Rect& rect) const {
    // From one corner and the two edges, so that a size survives a mere move without rounding.
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Edges that point backwards pull the corner with them: with a = -1, x 0 to 10 becomes -10 to
    // 0.
    return {corner.x + std::min(across.x, 0.F) + std::min(down.x, 0.F),
            corner.y + std::min(across.y, 0.F) + std::min(down.y, 0.F), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::isInvertible() const {
    // Also turns down subnormal, infinite and NaN determinants, not just zero.
    return std::isnormal(a * d - b * c);
}

Matrix Matrix::inverted() const {
    if (!isInvertible()) {
        return {0, 0, 0, 0, 0, 0};
    }
    const float det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace pellamor
