/*
 * Draws textured quads with plain GL calls, one buffer upload and one indexed draw per picture.
 * The constructor builds the program, the texture and a fixed index buffer, and records the vertex
 * layout in a vertex array. The caller then rewrites the vertices in place before each draw, which
 * sends them whole.
 */
#include "bench/HandFedQuads.h"

#include <cstddef>

namespace pellamor {

namespace {

// Pixel (0, 0) becomes (-1, 1), the top left in clip space, and with draw's scale (1280, 720)
// becomes (1, -1). The version must stand on the very first line, hence no break after the
// bracket.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 tint;
uniform vec2 scale;
out vec2 uv;
out vec4 color;
void main() { uv = place.zw; color = tint; gl_Position = vec4(place.xy * scale + vec2(-1.0, 1.0), 0.0, 1.0); })";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform highp sampler2D sheet;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(sheet, uv) * color; })";

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] :
         {std::pair{GL_VERTEX_SHADER, VERTEX_SHADER}, {GL_FRAGMENT_SHADER, FRAGMENT_SHADER}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    return program;
}

}  // namespace

HandFedQuads::HandFedQuads(const Bitmap& sheet, int quads) : _vertices(4 * quads), _program(buildProgram()) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sheet.width, sheet.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sheet.pixels.data());
    // The default filter wants mipmaps; with the single level given here the texture would be
    // incomplete and not sample as the sheet.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    std::vector<GLushort> indices;
    indices.reserve(6 * static_cast<std::size_t>(quads));
    // Two triangles per quad, sharing the edge between corners 1 and 2. Index 7 gives 7 / 6 * 4 +
    // 1 = 5, the second corner of the second quad. Sixteen bits reach vertex 65,535, so 16,384
    // quads are the limit.
    for (int index = 0; index < 6 * quads; ++index) {
        indices.push_back(static_cast<GLushort>(index / 6 * 4 + std::array{0, 1, 2, 1, 3, 2}[index % 6]));
    }
    GLuint indexBuffer = 0;
    glGenVertexArrays(1, &_vertexArray);
    // Bound before the index buffer, since the vertex array is what remembers that binding.
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * 2, indices.data(), GL_STATIC_DRAW);

    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Takes its source from the array buffer bound at this moment, so that must come first; the
    // data itself arrives in draw.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));  // NOLINT(performance-no-int-to-ptr)
}

void HandFedQuads::draw(int width, int height) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // Clearing obeys the scissor, so a rectangle left set by another renderer would leave old
    // pixels around it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glUniform2f(glGetUniformLocation(_program, "scale"), 2.0F / width, -2.0F / height);
    // A sampler object left on the unit would override the filter and wrapping set on the texture.
    glBindSampler(0, 0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    // The vertex array does not restore this binding, and the upload goes to whatever is bound
    // here.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(_vertices).size_bytes()), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
}

}  // namespace pellamor
