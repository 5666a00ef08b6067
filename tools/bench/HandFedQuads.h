#pragma once

#include "platform/render/Bitmap.h"

#include <GLES3/gl3.h>

#include <span>

namespace pellamor {

/// The yardstick for the renderer: quads of one sheet, written straight into one buffer and drawn in one call.
class HandFedQuads {
public:
    struct Vertex {
        float x, y, u, v;
        std::uint32_t color;
    };

    /// Needs a current context, and leaves what it makes to go with it.
    HandFedQuads(const Bitmap& sheet, int quads);

    /// Four to a quad, in pixels.
    std::span<Vertex> vertices() { return _vertices; }
    void draw(int width, int height) const;

private:
    std::vector<Vertex> _vertices;
    GLuint _program = 0;
    GLuint _texture = 0;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
};

}  // namespace pellamor
