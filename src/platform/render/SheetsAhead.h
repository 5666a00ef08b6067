#pragma once

#include "platform/render/Painter.h"

namespace pellamor {

class UploadsAhead;

/// Paints nothing, and queues the sheet of everything it would draw, so that what is about to be shown gets its copies
/// ahead of its first frame. Text is left out, as it draws at the scale of the frame, which this does not know.
///
///     SheetsAhead(UploadsAhead::instance()).paint(popup);
class SheetsAhead final : public Painter {
public:
    explicit SheetsAhead(UploadsAhead& ahead) : _ahead(ahead) {}

    void paint(DisplayObject& child) override;
    void fill(const Rect&, Color) override {}
    void draw(const Texture& texture, const Rect&, Color, Smoothing) override;
    void drawQuads(const Texture& texture, std::span<const Vertex>, Smoothing, Blending) override;
    void pushClip(const Rect&) override {}
    void popClip() override {}
    const Matrix& transform() const override { return _transform; }

private:
    UploadsAhead& _ahead;
    Matrix _transform;
};

}  // namespace pellamor
