#pragma once

#include "platform/render/gl/DrawList.h"

#include <array>
#include <vector>

namespace pellamor::gl {

/// Tells which part of the window a frame changes, by comparing its draw list with the last one shown there. A pixel
/// outside that part meets the same quads in the same order with the same textures, and so keeps its colour.
class FrameDamage {
public:
    /// Names the textures whose pixels changed since the last frame shown, which the caller keeps up to date.
    explicit FrameDamage(const std::vector<unsigned>& changedTextures) : _changedTextures(changedTextures) {}

    /// Fills `damage` with boxes of whole pixels of `window` to draw again, which do not overlap: none when the frame
    /// is the last one over again. Once they cover `enough` square pixels, the rest is not looked at and the damage is
    /// the whole window.
    void compare(const DrawList& list, const std::vector<Effect>& effects, const Box& window, float enough,
                 std::vector<Box>& damage) const;
    /// The same for the lowest `count` batches alone, this frame's against the last's.
    void compareBelow(const DrawList& list, std::size_t count, const std::vector<Effect>& effects, const Box& window,
                      float enough, std::vector<Box>& damage) const;
    /// Keeps the frame that was shown, for the next comparison; the list takes over the memory of the last.
    void remember(DrawList& list, const std::vector<Effect>& effects, const Box& window);
    /// Whether a frame shown is kept for the next comparison.
    bool remembers() const { return _known; }
    /// A digest of what a list draws inside an area, which tells a layer's pixels from those of another frame.
    std::uint64_t fingerprint(const DrawList& list, const Box& area, const std::vector<Effect>& effects);

private:
    void compare(std::span<const DrawList::Batch> now, std::span<const DrawList::Batch> last,
                 const std::vector<Effect>& effects, const Box& window, float enough, std::vector<Box>& damage) const;
    bool sameMaterial(const Material& last, const Material& now, const std::vector<Effect>& effects) const;
    bool changedTexture(const Material& material, const std::vector<Effect>& effects) const;
    /// Whether the two batches draw alike, quads aside.
    bool alike(const DrawList::Batch& last, const DrawList::Batch& now, const std::vector<Effect>& effects) const;
    std::span<const DrawList::Batch> lastBatches() const { return {_last.data() + _lastShown, _lastUsed - _lastShown}; }

    std::vector<DrawList::Batch> _last;
    std::size_t _lastShown = 0;
    std::size_t _lastUsed = 0;
    std::vector<Effect> _lastEffects;
    const std::vector<unsigned>& _changedTextures;
    Box _window;
    std::uint64_t _unrepeatable = 0;  // stands for pixels that no list tells
    bool _known = false;
    // Memory for the comparisons, which keep no state in it.
    mutable std::vector<Box> _parts;
    mutable std::array<std::vector<Box>, 2> _scratch;
};

}  // namespace pellamor::gl
