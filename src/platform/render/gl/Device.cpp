#include "platform/render/gl/Device.h"

#include "platform/render/gl/QuadCut.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace pellamor::gl {

namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t MAX_VERTICES = 65536;

/// Beyond this share of the window, mending a kept frame and copying it out costs more than drawing the window anew.
constexpr float MOST_TO_MEND = 0.85F;

/// Beyond this share of the window, the kept picture of the lowest batches is not mended but given up.
constexpr float MOST_TO_MEND_BELOW = 0.25F;
/// What copying the kept picture of the lowest batches costs, in pixels drawn, for each pixel of the window.
constexpr float COPY_COST = 0.1F;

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

/// Pixel for pixel, the part of one target to the same place on another; both keep their rows from the top.
void copy(const Target& from, const Target& to, const Box& part) {
    const auto left = static_cast<int>(part.left);
    const auto top = static_cast<int>(part.top);
    const auto right = static_cast<int>(part.right);
    const auto bottom = static_cast<int>(part.bottom);
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
    glBlitFramebuffer(left, top, right, bottom, left, top, right, bottom, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// A target that keeps its rows from the top onto the window, which counts them from the bottom. The window's own
/// memory holds them from the top too, so the renderer can copy the rows as they are rather than draw them; for that
/// no scissor may be on.
void putOnWindow(const Target& from, int width, int height) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

float areaOf(std::span<const Box> boxes) {
    float area = 0;
    for (const Box& box : boxes) {
        area += box.width() * box.height();
    }
    return area;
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
    // The changes are kept for the comparison with the frame last shown. Without one, as when pictures are only ever
    // taken, they would pile up for the whole run, and a layer over a sheet changed once would never be kept again.
    if (!_damage.remembers()) {
        _sheets.forgetChanges();
    }
}

int Device::addEffect(const Effect& effect) {
    const auto index = static_cast<std::size_t>(std::ranges::find(_effects, effect) - _effects.begin());
    if (index == _effects.size()) {
        _effects.push_back(effect);
    }
    return static_cast<int>(index);
}

void Device::draw(const DrawList& list, const Box& area, const Target& target, float clearAlpha) {
    const Box whole{0, 0, static_cast<float>(target.width), static_cast<float>(target.height)};
    drawParts(list.batches(), area, target, clearAlpha, {&whole, 1}, target.framebuffer == 0);
}

void Device::show(DrawList& list, int width, int height) {
    const Box window{0, 0, static_cast<float>(width), static_cast<float>(height)};
    const float mostToMend = MOST_TO_MEND * window.width() * window.height();
    _damage.compare(list, _effects, window, mostToMend, _damaged);
    // The kept frame has an alpha that the window may lack, and which only blending by it would tell.
    const bool readsAlphaBelow = std::ranges::any_of(list.batches(), [](const DrawList::Batch& batch) {
        const Blending blending = batch.material.blending;
        return std::ranges::any_of(std::array{blending.source, blending.destination}, [](BlendFactor factor) {
            return factor == BlendFactor::DestinationAlpha || factor == BlendFactor::OneMinusDestinationAlpha;
        });
    });
    const std::span batches = list.batches();
    const bool whole = (_damaged.size() == 1 && _damaged.front() == window) || readsAlphaBelow;
    if (readsAlphaBelow) {
        _bottomBatches = 0;
    } else if (whole) {
        keepBottom(list, window);
    } else if (!_damaged.empty()) {
        mendBottom(list, _bottomBatches, window);
    }
    // Drawn on the window after a copy into it, the software renderer held on to the sheets of scenes long closed for
    // many frames (50 MB more at the peak of five rounds of every game); drawn on the kept frame, it does not.
    if (whole && _bottomBatches == 0) {
        _frameIsShown = false;
        draw(list, window, {.width = width, .height = height}, 1);
    } else {
        const bool wasShown = _frameIsShown && _frame.width == width && _frame.height == height;
        const Target& kept = sized(_frame, width, height);
        if (!wasShown || whole) {
            _damaged.assign(1, window);
        }
        if (!_damaged.empty()) {
            drawParts(batches.subspan(_bottomBatches), window, kept, 1, _damaged, false,
                      _bottomBatches > 0 ? Ground::Bottom : Ground::Cleared);
        }
        _frameIsShown = true;
        putOnWindow(kept, width, height);
    }
    _damage.remember(list, _effects, window);
    _sheets.forgetChanges();
}

void Device::keepBottom(const DrawList& list, const Box& window) {
    const std::span batches = list.batches();
    const float windowArea = window.width() * window.height();
    // What each choice spares: the pixels of the batches below it, less those of them that changed, drawn again.
    float below = 0;
    float most = 0;
    std::size_t best = 0;
    for (std::size_t count = 1; count < batches.size(); ++count) {
        for (const Box& piece : batches[count - 1].pieces) {
            below += piece.width() * piece.height();
        }
        _damage.compareBelow(list, count, _effects, window, MOST_TO_MEND_BELOW * windowArea, _bottomDamage);
        if (_bottomDamage.size() == 1 && _bottomDamage.front() == window) {
            continue;
        }
        const float spared = below - 2 * areaOf(_bottomDamage) - windowArea * COPY_COST;
        if (spared > most) {
            most = spared;
            best = count;
        }
    }
    if (best < _bottomBatches) {
        _bottomBatches = 0;
    }
    mendBottom(list, _bottomBatches, window);
    if (best > _bottomBatches) {
        // Batches drawn one after the other on what the lower ones left come out as they would have in one go.
        const Target& bottom = sized(_bottom, static_cast<int>(window.width()), static_cast<int>(window.height()));
        drawParts(batches.subspan(_bottomBatches, best - _bottomBatches), window, bottom, 1, {&window, 1}, false,
                  _bottomBatches > 0 ? Ground::Kept : Ground::Cleared);
        _bottomBatches = best;
    }
}

void Device::mendBottom(const DrawList& list, std::size_t count, const Box& window) {
    if (count == 0) {
        return;
    }
    const float windowArea = window.width() * window.height();
    _damage.compareBelow(list, count, _effects, window, MOST_TO_MEND_BELOW * windowArea, _bottomDamage);
    if (_bottomDamage.size() == 1 && _bottomDamage.front() == window) {
        _bottomBatches = 0;
    } else if (!_bottomDamage.empty()) {
        drawParts(list.batches().first(count), window, _bottom, 1, _bottomDamage, false);
    }
}

const Target& Device::sized(Target& target, int width, int height) {
    if (target.width != width || target.height != height) {
        glDeleteFramebuffers(1, &target.framebuffer);
        glDeleteTextures(1, &target.texture);
        target = makeTarget(width, height, true);
    }
    return target;
}

void Device::drawParts(std::span<const DrawList::Batch> batches, const Box& area, const Target& target,
                       float clearAlpha, std::span<const Box> parts, bool upward, Ground ground) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, clearAlpha);
    // A texture keeps its rows from the top, like a bitmap; the window counts them from the bottom.
    const float down = upward ? -1 : 1;
    const Point scale{2 / static_cast<float>(target.width), down * 2 / static_cast<float>(target.height)};
    const std::array projection{scale.x, scale.y, -1 - area.left * scale.x, -down - area.top * scale.y};
    // The parts and the scissor are in the target's pixels, the batches in the window's.
    const auto scissor = [&](const Box& box) {
        const auto top = static_cast<int>(box.top);
        const auto height = static_cast<int>(box.height());
        glScissor(static_cast<int>(box.left), upward ? target.height - top - height : top,
                  static_cast<int>(box.width()), height);
    };

    // The parts never overlap, so each pixel still meets the batches in order when every part is laid first.
    _shownParts.clear();
    for (const Box& part : parts) {
        scissor(part);
        if (ground == Ground::Cleared) {
            glClear(GL_COLOR_BUFFER_BIT);
        } else if (ground == Ground::Bottom) {
            copy(_bottom, target, part);
            glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
            glEnable(GL_SCISSOR_TEST);
        }
        _shownParts.push_back(area.intersected(
            {area.left + part.left, area.top + part.top, area.left + part.right, area.top + part.bottom}));
    }
    const auto draw = [&](const DrawList::Batch& batch, const Box& cut, std::span<const PackedVertex> vertices) {
        scissor({cut.left - area.left, cut.top - area.top, cut.right - area.left, cut.bottom - area.top});
        use(batch.material, projection);
        drawQuads(vertices);
    };
    Box reach;
    for (const Box& shown : _shownParts) {
        reach.include(shown);
    }
    for (const DrawList::Batch& batch : batches) {
        if (_shownParts.size() > 1 && cutsToParts(batch, _shownParts)) {
            // One call for all the parts, with the quads cut to them.
            const Box cut = reach.intersected(batch.scissor);
            if (cut.isEmpty() || !batch.bounds.overlaps(cut)) {
                continue;
            }
            _someVertices.clear();
            const std::span<const PackedVertex> vertices = batch.vertices;
            for (std::size_t first = 0; first < vertices.size(); first += 4) {
                const auto quad = vertices.subspan(first, 4);
                const Box shown = DrawList::around(quad).intersected(batch.scissor);
                for (const Box& part : _shownParts) {
                    if (part.contains(shown)) {
                        _someVertices.insert(_someVertices.end(), quad.begin(), quad.end());
                        break;
                    }
                    if (part.overlaps(shown)) {
                        appendCut(quad, part, _someVertices);
                    }
                }
            }
            if (!_someVertices.empty()) {
                draw(batch, cut, _someVertices);
            }
            continue;
        }
        for (const Box& shown : _shownParts) {
            const Box cut = shown.intersected(batch.scissor);
            if (cut.isEmpty() || !batch.bounds.overlaps(cut)) {
                continue;
            }
            std::span<const PackedVertex> vertices = batch.vertices;
            if (!cut.contains(batch.bounds)) {
                // Only the quads that reach into the part.
                _someVertices.clear();
                for (std::size_t first = 0; first < vertices.size(); first += 4) {
                    const auto quad = vertices.subspan(first, 4);
                    if (DrawList::around(quad).overlaps(cut)) {
                        _someVertices.insert(_someVertices.end(), quad.begin(), quad.end());
                    }
                }
                if (_someVertices.empty()) {
                    continue;
                }
                vertices = _someVertices;
            }
            draw(batch, cut, vertices);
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
