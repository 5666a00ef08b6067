#pragma once

#include "platform/render/gl/DrawList.h"
#include "platform/render/gl/FrameDamage.h"
#include "platform/render/gl/Shaders.h"
#include "platform/render/gl/SheetUploader.h"
#include "platform/render/gl/TargetPool.h"

namespace pellamor::gl {

/// Turns draw lists into OpenGL calls. It is made with a context current and serves only that one; whatever it has
/// not deleted goes with the context.
class Device {
public:
    Device();

    void beginFrame();
    void endFrame();

    SheetUploader& sheets() { return _sheets; }
    TargetPool& targets() { return _targets; }
    /// The number by which this frame's materials name the effect.
    int addEffect(const Effect& effect);

    /// Clears the target to black of that alpha, and draws the part of the list inside `area` at its top left corner.
    void draw(const DrawList& list, const Box& area, const Target& target, float clearAlpha = 0);
    /// Puts the frame on the window, which has that many pixels, black behind the list. Where the list is the last
    /// frame's, that frame's pixels are kept instead of drawn again; what the lowest batches draw is copied from a
    /// picture of them alone, mended where they changed.
    void show(DrawList& list, int width, int height);
    /// What a layer drawn from the list inside that area will hold.
    std::uint64_t fingerprint(const DrawList& list, const Box& area) {
        return _damage.fingerprint(list, area, _effects);
    }
    Bitmap read(const Target& target, int width, int height);

    int drawCalls() const { return _drawCalls; }

private:
    /// What a part holds before the batches are drawn on it.
    enum class Ground : std::uint8_t { Cleared, Kept, Bottom };

    void use(const Material& material, const std::array<float, 4>& projection);
    void drawQuads(std::span<const PackedVertex> vertices);
    /// Draws only inside the parts, of the target's pixels, which do not overlap, and with the rows of the window when
    /// `upward`.
    void drawParts(std::span<const DrawList::Batch> batches, const Box& area, const Target& target, float clearAlpha,
                   std::span<const Box> parts, bool upward, Ground ground = Ground::Cleared);
    /// For a frame drawn whole: keeps a picture of as many of its lowest batches as spares most drawing, which later
    /// frames only mend where those batches changed, or none.
    void keepBottom(const DrawList& list, const Box& window);
    /// Brings the picture of the lowest `count` batches up to this frame, or gives it up when too much of it changed.
    void mendBottom(const DrawList& list, std::size_t count, const Box& window);
    /// A target of the window's size, only ever copied to the window, made anew when the window has another.
    static const Target& sized(Target& target, int width, int height);

    SheetUploader _sheets;
    TargetPool _targets;
    std::array<Program, 5> _programs;     // by `Shader`, each built on first use
    std::array<unsigned, 3> _samplers{};  // by `Smoothing`
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    std::vector<Effect> _effects;
    int _drawCalls = 0;
    FrameDamage _damage{_sheets.changedTextures()};
    Target _frame;
    bool _frameIsShown = false;  // it holds what the window last showed
    Target _bottom;              // the lowest batches of the frame alone
    std::size_t _bottomBatches = 0;
    std::vector<Box> _bottomDamage;
    std::vector<Box> _damaged;
    std::vector<PackedVertex> _someVertices;
    std::vector<Box> _shownParts;
};

}  // namespace pellamor::gl
