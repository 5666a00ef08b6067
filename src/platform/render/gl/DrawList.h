#pragma once

#include "platform/render/gl/Box.h"
#include "platform/render/gl/Material.h"

#include <span>
#include <vector>

namespace pellamor::gl {

/// A vertex as the GPU takes it.
struct PackedVertex {
    Point position;  ///< in the window's pixels
    Point uv;
    std::array<std::uint8_t, 4> color;  ///< premultiplied
};

/// Sorts the quads for one render target into as few draw calls as leave the picture the same: a quad sinks into an
/// earlier batch of its material when nothing drawn since is in its way. It keeps its memory from frame to frame.
class DrawList {
public:
    struct Batch {
        Material material;
        Box scissor;
        Box bounds;
        std::vector<Box> pieces;  ///< a closer fit than `bounds`
        std::vector<PackedVertex> vertices;
    };

    /// Empties the list. Nothing will be drawn outside the limit.
    void reset(const Box& limit);
    /// Adds quads that stay together, cut to the clip, which must lie on whole pixels and within the limit.
    void add(const Material& material, const Box& clip, std::span<const PackedVertex> vertices);

    std::span<const Batch> batches() const { return {_batches.data(), _used}; }
    /// The whole pixels that anything was drawn on.
    Box bounds() const;

private:
    Batch* findBatch(const Material& material, const Box& shown, const Box* cut);
    Batch& startBatch(const Material& material, const Box& scissor);

    std::vector<Batch> _batches;
    std::size_t _used = 0;
    Box _limit;
};

}  // namespace pellamor::gl
