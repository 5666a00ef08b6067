#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/render/Texture.h"

namespace pellamor {

enum class Direction { Horizontal, Vertical };

/// A texture and the part of it that stretches.
struct SlicedTexture {
    /// Nine slices: the grid is the stretchable centre.
    static SlicedTexture nine(Texture texture, const Rect& grid) { return {std::move(texture), grid}; }
    /// Three slices: a fixed start, a stretchable middle of the second length, and the rest.
    static SlicedTexture three(Texture texture, float first, float second, Direction direction);

    explicit operator bool() const { return static_cast<bool>(texture); }
    bool operator==(const SlicedTexture&) const = default;

    Texture texture;
    Rect grid;
};

/// A three- or nine-slice image: setting its size stretches its middle and leaves its borders as they are.
class SlicedImage : public DisplayObject {
public:
    /// Starts at the texture's size. Throws "Texture cannot be null" when given none.
    explicit SlicedImage(SlicedTexture textures);

    const SlicedTexture& textures() const { return _textures; }
    /// Keeps the size.
    void setTextures(SlicedTexture textures);

    Color color() const { return _color; }
    void setColor(Color color) { _color = color; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void setWidth(float width) override;
    void setHeight(float height) override;
    Rect boundsUnder(const Matrix& transform) const override;
    void render(Painter& painter) override;

private:
    SlicedTexture _textures;
    Size _size;
    Color _color = WHITE;
    Smoothing _smoothing = Smoothing::Bilinear;
};

}  // namespace pellamor
