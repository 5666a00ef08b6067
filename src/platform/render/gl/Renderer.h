#pragma once

#include "platform/render/gl/LayerEffects.h"

#include <optional>

namespace pellamor {
class Stage;
}

namespace pellamor::gl {

/// Draws the stage with OpenGL ES 3.0. It belongs to the context that is current when it is made.
class Renderer final : private Painter {
public:
    /// Draws into the window, which has that many pixels. Outside the stage's viewport it is black.
    void drawToWindow(Stage& stage, int width, int height);
    /// The same picture, as a bitmap.
    Bitmap capture(Stage& stage, int width, int height);

    int drawCalls() const { return _device.drawCalls(); }
    int textureCount() { return _device.sheets().textureCount(); }

private:
    struct OpenClip {
        Pen before;
        std::optional<Rect> slanted;  // such a clip is beyond the scissor, and works as a mask
    };

    void paint(DisplayObject& child) override;
    void fill(const Rect& area, Color color) override;
    void draw(const Texture& texture, const Rect& area, Color tint, Smoothing smoothing) override;
    void drawQuads(const Texture& texture, std::span<const Vertex> vertices, Smoothing smoothing,
                   Blending blending) override;
    void pushClip(const Rect& area) override;
    void popClip() override;
    const Matrix& transform() const override { return _pen.transform; }

    /// Into the target, or without one onto the window.
    void drawFrame(Stage& stage, const Box& window, const Target* target);
    void renderMasked(DisplayObject& object);
    void renderFiltered(DisplayObject& object);
    /// Sends what is drawn from now on to a new layer, in full colour: alpha and colour matrix wait for the whole.
    void openLayer(const Box& limit);

    Device _device;
    Canvas _canvas{_device};
    LayerEffects _effects{_canvas, _device};
    Pen _pen;
    std::vector<OpenClip> _clips;
};

}  // namespace pellamor::gl
