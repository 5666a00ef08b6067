/*
 * Draws a texture over a quad in one of three ways: whole, as an upright cut, or with freely
 * placed corners. Most of the choice rests on `_texCoords`, which stays null until a corner is
 * first changed; after that, the shape the four corners make decides between the other two.
 */
#include "platform/display/Image.h"

#include "platform/render/Painter.h"

#include <stdexcept>

namespace pellamor {

namespace {

// In the order of `Corner`, whose values index this array.
constexpr std::array<Point, 4> WHOLE_TEXTURE{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

}  // namespace

// The base takes its size from the texture before the body moves it away.
Image::Image(Texture texture) : Quad(texture.width(), texture.height()) {
    setTexture(std::move(texture));
}

void Image::setTexture(Texture texture) {
    if (!texture) {
        throw std::invalid_argument("Texture cannot be null");
    }
    _texture = std::move(texture);
}

Point Image::texCoords(Corner corner) const {
    return (_texCoords ? *_texCoords : WHOLE_TEXTURE)[static_cast<std::size_t>(corner)];
}

void Image::setTexCoords(Corner corner, Point coords) {
    if (!_texCoords) {
        // Starts from the whole texture, so the three corners not being set keep what they showed.
        // Setting a corner back does not free the array; drawing then goes on through
        // `renderMapped`.
        _texCoords = std::make_unique<TexCoords>(WHOLE_TEXTURE);
    }
    (*_texCoords)[static_cast<std::size_t>(corner)] = coords;
}

void Image::render(Painter& painter) {
    if (_texCoords) {
        renderMapped(painter);
    } else {
        painter.draw(_texture, {0, 0, _size.width, _size.height}, color(), _smoothing);
    }
}

void Image::renderMapped(Painter& painter) const {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = *_texCoords;
    const Point span = bottomRight - topLeft;
    // The corners must match exactly and must not be mirrored. Corners from (0.25, 0) to (0.75, 1)
    // on a 200 by 100 texture pass and select the region at (50, 0), 100 by 100.
    const bool isUprightCut = topRight == Point{bottomRight.x, topLeft.y} &&
                              bottomLeft == Point{topLeft.x, bottomRight.y} && span.x >= 0 && span.y >= 0;
    if (isUprightCut) {
        // A region accounts for the margins that an atlas trimmed away; free corners can only span what is left.
        const Matrix toUnits{.a = _texture.width(), .d = _texture.height()};
        painter.draw(_texture.region(toUnits.map(Rect{topLeft.x, topLeft.y, span.x, span.y})),
                     {0, 0, _size.width, _size.height}, color(), _smoothing);
    } else if (_texture.sheet()) {
        // Scales the content to the image's size: content from 10 to 90 in a texture 100 wide
        // covers 20 to 180 of an image 200 wide.
        const Matrix stretch{.a = _size.width / _texture.width(), .d = _size.height / _texture.height()};
        const Rect area = stretch.map(_texture.content());
        const std::array<Vertex, 4> quad{{{{area.x, area.y}, topLeft, color()},
                                          {{area.right(), area.y}, topRight, color()},
                                          {{area.x, area.bottom()}, bottomLeft, color()},
                                          {{area.right(), area.bottom()}, bottomRight, color()}}};
        painter.drawQuads(_texture, quad, _smoothing, {});
    }
}

}  // namespace pellamor
