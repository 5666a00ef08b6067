/*
 * Draws a texture as a grid of up to nine cells whose middle row and column take up the change in
 * size. Each axis is cut separately, once in texture lengths and once in drawn lengths, and render
 * pairs the two sets of cuts cell by cell.
 */
#include "platform/display/SlicedImage.h"

#include "platform/render/Painter.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace pellamor {

namespace {

/// The four edges of the three slices along one axis: on the texture, and as drawn.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> drawn;
};

/// Where there is no room for both borders, they shrink in proportion.
Cuts cutsAlong(float textureLength, float gridStart, float gridEnd, float length) {
    const float start = std::max(0.0f, std::min(gridStart, textureLength));
    const float end = std::max(start, std::min(gridEnd, textureLength));
    const float borders = start + textureLength - end;
    const float shrink = borders > length ? length / borders : 1;
    return {{0, start, end, textureLength}, {0, start * shrink, length - (textureLength - end) * shrink, length}};
}

Rect cell(const std::array<float, 4>& across, const std::array<float, 4>& down, int column, int row) {
    return {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]};
}

}  // namespace

SlicedTexture SlicedTexture::three(Texture texture, float first, float second, Direction direction) {
    // The grid spans the whole other axis, so the borders there are zero and at most three cells
    // are drawn. It must be worked out before the texture is moved from.
    const Rect grid = direction == Direction::Horizontal ? Rect{first, 0, second, texture.height()}
                                                         : Rect{0, first, texture.width(), second};
    return {std::move(texture), grid};
}

SlicedImage::SlicedImage(SlicedTexture textures) : _size(textures.texture.size()) {
    setTextures(std::move(textures));
}

void SlicedImage::setTextures(SlicedTexture textures) {
    // Checked before the assignment, so a throw leaves the old textures in place.
    if (!textures) {
        throw std::invalid_argument("Texture cannot be null");
    }
    _textures = std::move(textures);
}

void SlicedImage::setWidth(float width) {
    _size.width = std::max(0.0f, width);
}

void SlicedImage::setHeight(float height) {
    _size.height = std::max(0.0f, height);
}

Rect SlicedImage::boundsUnder(const Matrix& transform) const {
    return transform.map(Rect{0, 0, _size.width, _size.height});
}

void SlicedImage::render(Painter& painter) {
    const auto& [texture, grid] = _textures;
    const Cuts across = cutsAlong(texture.width(), grid.x, grid.right(), _size.width);
    const Cuts down = cutsAlong(texture.height(), grid.y, grid.bottom(), _size.height);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area = cell(across.drawn, down.drawn, column, row);
            if (!area.isEmpty()) {
                painter.draw(texture.region(cell(across.source, down.source, column, row)), area, _color, _smoothing);
            }
        }
    }
}

}  // namespace pellamor
