#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace pellamor {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float TAU = 2 * PI;

constexpr float radians(float degrees) {
    return degrees * PI / 180;
}

/// A colour as 0xRRGGBB.
using Color = std::uint32_t;
inline constexpr Color WHITE = 0xffffff;
inline constexpr Color BLACK = 0x000000;

/// A share from 0 to 1 as a colour channel from 0 to 255, rounded. Outside shares, and NaN, are held to the range.
inline std::uint8_t toChannel(float share) {
    return static_cast<std::uint8_t>(std::lround((share > 0 ? (share < 1 ? share : 1.0F) : 0.0F) * 255));
}

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How far along an alignment lies: 0 at the near edge, 1 at the far one.
constexpr float shareOf(HAlign align) {
    return static_cast<float>(align) / 2;
}
constexpr float shareOf(VAlign align) {
    return static_cast<float>(align) / 2;
}

struct Point {
    float x = 0;
    float y = 0;

    float length() const;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float right() const { return x + width; }
    float bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }
    bool isEmpty() const { return width <= 0 || height <= 0; }

    /// The left and top edges belong to the rectangle; the right and bottom ones do not.
    bool contains(Point point) const;
    Rect inflated(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    Rect united(const Rect& other) const;
    /// The common part; without one, a rectangle of no size.
    Rect intersected(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// The largest rectangle of the content's aspect that fits in the frame, centred.
Rect fitInside(Size content, const Rect& frame);

/// An affine transform: (x, y) goes to (a·x + c·y + tx, b·x + d·y + ty).
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect map(const Rect& rect) const;

    bool isInvertible() const;
    /// The reverse transform; when there is none, one that maps everything to the origin.
    Matrix inverted() const;

    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
};

}  // namespace pellamor
