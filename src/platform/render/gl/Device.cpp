#include "platform/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace pellamor::gl {

namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t MAX_VERTICES = 65536;

/// By `BlendFactor`.
constexpr std::array<GLenum, 10> FACTORS{GL_ZERO,      GL_ONE,
                                         GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                         GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                         GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                         GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};

GLuint makeSampler(GLint shrinking, GLint enlarging) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinking);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, enlarging);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void bindQuadIndices() {
    std::vector<std::uint16_t> indices;
    indices.reserve(MAX_VERTICES / 4 * 6);
    for (std::size_t first = 0; first < MAX_VERTICES; first += 4) {
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2}) {
            indices.push_back(static_cast<std::uint16_t>(first + corner));
        }
    }
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
                 GL_STATIC_DRAW);
}

void describeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // With a buffer bound, GL takes the attribute's offset in the guise of a pointer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void setBlending(Blending blending) {
    if (blending == REPLACE) {
        glDisable(GL_BLEND);
        return;
    }
    const GLenum source = FACTORS[static_cast<std::size_t>(blending.source)];
    const GLenum destination = FACTORS[static_cast<std::size_t>(blending.destination)];
    glEnable(GL_BLEND);
    // Added light covers nothing, and so stays added light when it reaches the window by way of a layer.
    glBlendFuncSeparate(source, destination, destination == GL_ONE ? GL_ZERO : source, destination);
}

}  // namespace

Device::Device()
    : _samplers{makeSampler(GL_NEAREST, GL_NEAREST), makeSampler(GL_LINEAR, GL_LINEAR),
                makeSampler(GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR)} {
    glDisable(GL_DITHER);
    glBindSampler(1, _samplers[static_cast<std::size_t>(Smoothing::Bilinear)]);
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    bindQuadIndices();
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeAttribute(0, 2, GL_FLOAT, offsetof(PackedVertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(PackedVertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
}

void Device::beginFrame() {
    _sheets.deleteAbandoned();
    _effects.clear();
    _drawCalls = 0;
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
}

void Device::endFrame() {
    _targets.endFrame();
}

int Device::addEffect(const Effect& effect) {
    const auto index = static_cast<std::size_t>(std::ranges::find(_effects, effect) - _effects.begin());
    if (index == _effects.size()) {
        _effects.push_back(effect);
    }
    return static_cast<int>(index);
}

void Device::draw(const DrawList& list, const Box& area, const Target& target, float clearAlpha) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, clearAlpha);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);

    // A texture keeps its rows from the top, like a bitmap; the window counts them from the bottom.
    const bool isWindow = target.framebuffer == 0;
    const float down = isWindow ? -1 : 1;
    const Point scale{2 / static_cast<float>(target.width), down * 2 / static_cast<float>(target.height)};
    const std::array projection{scale.x, scale.y, -1 - area.left * scale.x, -down - area.top * scale.y};

    for (const DrawList::Batch& batch : list.batches()) {
        if (const Box cut = area.intersected(batch.scissor); !cut.isEmpty()) {
            const auto top = static_cast<int>(cut.top - area.top);
            const auto height = static_cast<int>(cut.height());
            glScissor(static_cast<int>(cut.left - area.left), isWindow ? target.height - top - height : top,
                      static_cast<int>(cut.width()), height);
            use(batch.material, projection);
            drawQuads(batch.vertices);
        }
    }
}

Bitmap Device::read(const Target& target, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void Device::use(const Material& material, const std::array<float, 4>& projection) {
    Program& program = _programs[static_cast<std::size_t>(material.shader)];
    if (program.name == 0) {
        program = Program::build(material.shader);
    }
    glUseProgram(program.name);
    glUniform4fv(program.projection, 1, projection.data());
    if (material.effect != Material::NO_EFFECT) {
        const Effect& effect = _effects[material.effect];
        glUniform1fv(program.effect, static_cast<GLsizei>(effect.values.size()), effect.values.data());
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, effect.map);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, material.texture);
    glBindSampler(0, _samplers[static_cast<std::size_t>(material.smoothing)]);
    setBlending(material.blending);
}

void Device::drawQuads(std::span<const PackedVertex> vertices) {
    while (!vertices.empty()) {
        const auto some = vertices.first(std::min(vertices.size(), MAX_VERTICES));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(some.size_bytes()), some.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(some.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCalls;
        vertices = vertices.subspan(some.size());
    }
}

}  // namespace pellamor::gl
