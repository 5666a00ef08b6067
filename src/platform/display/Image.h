#pragma once

#include "platform/display/Quad.h"
#include "platform/render/Texture.h"

#include <array>

namespace pellamor {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight };

/// A texture on the screen.
class Image : public Quad {
public:
    /// Throws "Texture cannot be null" when given none.
    explicit Image(Texture texture);

    const Texture& texture() const { return _texture; }
    /// Stretches the new texture over the old size, until `readjustSize`. Throws when given none.
    void setTexture(Texture texture);
    void readjustSize() { _size = _texture.size(); }

    /// Which point of the texture, from 0 to 1 on each axis, a corner shows.
    Point texCoords(Corner corner) const;
    void setTexCoords(Corner corner, Point coords);
    /// Whether the whole texture shows over the quad, as it does until a corner is given other coordinates.
    bool showsWholeTexture() const { return !_texCoords; }

    Smoothing smoothing() const { return _smoothing; }
    void setSmoothing(Smoothing smoothing) { _smoothing = smoothing; }

    void render(Painter& painter) override;

private:
    using TexCoords = std::array<Point, 4>;

    void renderMapped(Painter& painter) const;

    Texture _texture;
    std::unique_ptr<TexCoords> _texCoords;  // null while the whole texture shows
    Smoothing _smoothing = Smoothing::Bilinear;
};

}  // namespace pellamor
